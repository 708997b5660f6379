/*
 * Keeps the program's module in a function-local static, so constants registering during static
 * initialization find it built.
 */
#include "framework/implicit/ImplicitBindingModule.hpp"

namespace quarry {

ImplicitBindingModule& ImplicitBindingModule::Program() {
    static ImplicitBindingModule module;
    return module;
}

}  // namespace quarry
