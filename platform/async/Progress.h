#pragma once
// A progress sink: slow work reports fractions from 0 to 1 to it as it goes.

#include <functional>
#include <memory>
#include <utility>

namespace Platform::Async {

template <typename T>
class IProgress {
public:
    virtual ~IProgress() = default;
    virtual void Report(T value) = 0;
};

// A sink that hands every report to a function.
template <typename T>
class Progress final : public IProgress<T> {
public:
    explicit Progress(std::function<void(T)> handler) : m_Handler(std::move(handler)) {}
    void Report(T value) override
    {
        if (m_Handler) {
            m_Handler(value);
        }
    }

    static std::shared_ptr<IProgress<T>> Create(std::function<void(T)> handler)
    {
        return std::make_shared<Progress<T>>(std::move(handler));
    }

private:
    std::function<void(T)> m_Handler;
};

} // namespace Platform::Async
