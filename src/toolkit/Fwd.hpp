/*
 * Forward-declares toolkit types, so that a header can name them in pointers and references
 * without including their full definitions.
 */
#pragma once

namespace toolkit {

class Value;
struct ValueType;
class BindingName;
struct Binding;
template <typename TKey>
class BindingBuilder;
class IInjectable;
class Injector;
class InjectionOverlay;
class InjectionBinder;
class Runtime;
class ScopedRuntime;
class SignalBase;
template <typename... A>
class Signal;
class Connection;
class ScopedConnection;
class ToolkitException;
template <typename TType>
class CodedException;

}  // namespace toolkit
