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

FrameworkBinder::FrameworkBinder()
    : _ignoredTypeList{typeid(toolkit::ICommandBinder),
                       typeid(toolkit::IEventDispatcher),
                       typeid(toolkit::IImplicitBinder),
                       typeid(toolkit::ISequencer),
                       typeid(IUpdateProvider),
                       typeid(IProcessProvider),
                       typeid(toolkit::ICrossContextBridge),
                       typeid(toolkit::IInstanceProvider),
                       typeid(toolkit::InjectionBinder),
                       typeid(CoreContextSignals),
                       typeid(IMVCMediationBinder),
                       typeid(toolkit::IContext)} {}

FrameworkBinder::~FrameworkBinder() = default;

bool FrameworkBinder::IsKept(std::type_index key) const {
    return std::find(_ignoredTypeList.begin(), _ignoredTypeList.end(), key) != _ignoredTypeList.end();
}

}  // namespace quarry
