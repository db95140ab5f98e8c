#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

namespace QZ {

namespace FunctionRefImpl {

template <class Signature>
class FunctionRef;

/// A callable passed without a copy and without owning it, as a parameter: it must outlive the reference.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class Callable>
        requires(!std::same_as<std::remove_cvref_t<Callable>, FunctionRef> &&
                 std::is_invocable_r_v<Result, Callable&, Args...>)
    // The constraint keeps copies of a FunctionRef away from this constructor.
    // NOLINTNEXTLINE(bugprone-forwarding-reference-overload)
    FunctionRef(Callable&& callable) {
        using Target = std::remove_reference_t<Callable>;
        if constexpr (std::is_function_v<Target>) {
            target.function = reinterpret_cast<void (*)()>(&callable);
            call = [](Storage storage, Args... args) -> Result {
                return std::invoke(reinterpret_cast<Target*>(storage.function), std::forward<Args>(args)...);
            };
        } else {
            target.object = const_cast<void*>(static_cast<const void*>(std::addressof(callable)));
            call = [](Storage storage, Args... args) -> Result {
                return std::invoke(*static_cast<Target*>(storage.object), std::forward<Args>(args)...);
            };
        }
    }

    Result operator()(Args... args) const { return call(target, std::forward<Args>(args)...); }

private:
    union Storage {
        void* object;
        void (*function)();
    };

    Storage target{};
    Result (*call)(Storage, Args...) = nullptr;
};

}  // namespace FunctionRefImpl

template <class Signature>
using FunctionRef = FunctionRefImpl::FunctionRef<Signature>;

}  // namespace QZ
