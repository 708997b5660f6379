/*
 * Holds the list of core types that a bulk unbind must spare and answers whether a key is on it.
 * Each entry carries two forms of the same type, so binders keyed by `TypeKey` and binders keyed
 * by `std::type_index` can share one list. The list is const and filled at construction.
 */
#include "framework/context/FrameworkBinder.hpp"

#include <algorithm>

#include "framework/context/CoreContextSignals.hpp"
#include "framework/mediation/IMVCMediationBinder.hpp"
#include "framework/process/IProcessProvider.hpp"
#include "framework/update/IUpdateProvider.hpp"
#include "toolkit/ICommandBinder.hpp"
#include "toolkit/IContext.hpp"
#include "toolkit/ICrossContextBridge.hpp"
#include "toolkit/IEventDispatcher.hpp"
#include "toolkit/IImplicitBinder.hpp"
#include "toolkit/IInstanceProvider.hpp"
#include "toolkit/ISequencer.hpp"
#include "toolkit/InjectionBinder.hpp"

namespace quarry {

namespace {

// Builds both keys from one template argument, so the two forms in an entry cannot name different
// types.
template <typename T>
FrameworkBinder::KeptType Kept() {
    return FrameworkBinder::KeptType{toolkit::TypeKey::Of<T>(), typeid(T)};
}

}  // namespace

FrameworkBinder::FrameworkBinder()
    : _ignoredTypeList{Kept<toolkit::ICommandBinder>(),
                       Kept<toolkit::IEventDispatcher>(),
                       Kept<toolkit::IImplicitBinder>(),
                       Kept<toolkit::ISequencer>(),
                       Kept<IUpdateProvider>(),
                       Kept<IProcessProvider>(),
                       Kept<toolkit::ICrossContextBridge>(),
                       Kept<toolkit::IInstanceProvider>(),
                       Kept<toolkit::InjectionBinder>(),
                       Kept<CoreContextSignals>(),
                       Kept<IMVCMediationBinder>(),
                       Kept<toolkit::IContext>()} {}

FrameworkBinder::~FrameworkBinder() = default;

// The match is exact and ignores inheritance: the key of `IUpdateProvider` gives true, while
// `IMVCCommandBinder` gives false because only the plain `ICommandBinder` is listed.
bool FrameworkBinder::IsKept(toolkit::TypeKey key) const {
    return std::any_of(_ignoredTypeList.begin(), _ignoredTypeList.end(),
                       [key](const KeptType& kept) { return kept.key == key; });
}

bool FrameworkBinder::IsKept(std::type_index type) const {
    return std::any_of(_ignoredTypeList.begin(), _ignoredTypeList.end(),
                       [type](const KeptType& kept) { return kept.type == type; });
}

}  // namespace quarry
