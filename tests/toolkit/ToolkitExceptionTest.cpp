/*
 * Throws errors of the five toolkit families and reads them back through their common base, so the
 * numeric code of each enumerator used here is pinned. A second test checks that a handler for one
 * family does not catch another. Both rely on the thrown object keeping its concrete type until a
 * handler matches.
 */
#include "toolkit/ToolkitException.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "toolkit/BinderException.hpp"
#include "toolkit/ContextException.hpp"
#include "toolkit/InjectionException.hpp"
#include "toolkit/MediationException.hpp"
#include "toolkit/SignalException.hpp"

namespace {

TEST(ToolkitExceptionTest, EveryFamilyCarriesItsTypeCodeOnTheCommonBase) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        std::int32_t code;
    };
    // Codes are counted per family and not across the toolkit: 0 stands for a signal, an injection
    // and a mediation error alike. A handler that holds only the base needs more than the code to
    // tell the families apart.
    const std::vector<Case> cases{
        {"signal type mapped twice",
         [] { throw toolkit::SignalException(toolkit::SignalExceptionType::TypeMappedTwice, "m"); }, 0},
        {"signal no unused value",
         [] { throw toolkit::SignalException(toolkit::SignalExceptionType::NoUnusedValue, "m"); }, 1},
        {"signal null value", [] { throw toolkit::SignalException(toolkit::SignalExceptionType::NullValue, "m"); }, 2},
        {"context without mediation binder",
         [] {
             throw toolkit::ContextException(toolkit::ContextExceptionType::NoMediationBinder,
                                             std::string(toolkit::kNoMediationBinderMessage));
         },
         1},
        {"binder value resolved to nothing",
         [] { throw toolkit::BinderException(toolkit::BinderExceptionType::ValueResolvedToNothing, "m"); }, 1},
        {"injection null binding",
         [] { throw toolkit::InjectionException(toolkit::InjectionExceptionType::NullBinding, "m"); }, 0},
        {"mediation null mediator",
         [] { throw toolkit::MediationException(toolkit::MediationExceptionType::NullMediator, "m"); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.raise();
            // Reached only when the raise returned normally; without it a case that throws nothing
            // would pass silently.
            ADD_FAILURE() << "no error";
        } catch (const toolkit::ToolkitException& error) {
            EXPECT_EQ(error.TypeCode(), c.code);
        }
    }
}

TEST(ToolkitExceptionTest, FamiliesAreCaughtApart) {
    EXPECT_THROW(
        {
            try {
                throw toolkit::SignalException(toolkit::SignalExceptionType::NullValue, "m");
            } catch (const toolkit::InjectionException&) {
                // The signal error must pass this handler by and leave the inner try, so that the
                // outer check sees it.
                ADD_FAILURE() << "caught as an injection error";
            }
        },
        toolkit::SignalException);
}

}  // namespace
