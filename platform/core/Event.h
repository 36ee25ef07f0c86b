#pragma once
// The one multicast event type: handlers run in the order they were added, and a
// handler can be removed by its token at any time, also from inside a call.
// ResultEvent is the same list for handlers that answer a value; a call reports
// the answer of the last handler that ran.
//
// Raising an event allocates nothing: per-frame code raises events every step.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Platform::Core {

using EventToken = std::uint64_t;

namespace detail {

template <typename Signature>
class HandlerList {
public:
    using Handler = std::function<Signature>;

    EventToken Add(Handler handler)
    {
        const EventToken token = ++m_NextToken;
        m_Handlers->push_back(Entry{token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }

    // Returns whether the token was still registered.
    bool Remove(EventToken token)
    {
        auto& list = *m_Handlers;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->token == token) {
                list.erase(it);
                return true;
            }
        }
        return false;
    }

    void Clear() { m_Handlers->clear(); }
    std::size_t Count() const { return m_Handlers->size(); }
    bool Empty() const { return m_Handlers->empty(); }

protected:
    // Calls visit(handler) for each handler registered when the call began and
    // still registered when its turn comes. Tokens rise in list order, so the
    // walk needs no snapshot: it resumes after the last token it ran.
    template <typename Visit>
    void ForEach(Visit&& visit) const
    {
        if (m_Handlers->empty()) {
            return;
        }
        const auto handlers = m_Handlers; // the list outlives an event destroyed by a handler
        const EventToken last = handlers->back().token;
        EventToken done = 0;
        for (;;) {
            const Entry* next = nullptr;
            for (const Entry& e : *handlers) {
                if (e.token > done) {
                    next = &e;
                    break;
                }
            }
            if (!next || next->token > last) {
                return;
            }
            done = next->token;
            const std::shared_ptr<Handler> keep = next->handler; // survives its own removal
            visit(*keep);
        }
    }

private:
    struct Entry {
        EventToken token;
        std::shared_ptr<Handler> handler;
    };

    std::shared_ptr<std::vector<Entry>> m_Handlers = std::make_shared<std::vector<Entry>>();
    EventToken m_NextToken = 0;
};

} // namespace detail

template <typename... Args>
class Event : public detail::HandlerList<void(Args...)> {
public:
    // Handlers added during the call wait for the next one; handlers removed
    // during the call are skipped if they have not run yet.
    void Invoke(Args... args) const
    {
        this->ForEach([&](const auto& handler) { handler(args...); });
    }

    void operator()(Args... args) const { Invoke(args...); }
};

template <typename R, typename... Args>
class ResultEvent : public detail::HandlerList<R(Args...)> {
public:
    // The answer of the last handler that ran; none when no handler ran.
    std::optional<R> Invoke(Args... args) const
    {
        std::optional<R> result;
        this->ForEach([&](const auto& handler) { result = handler(args...); });
        return result;
    }

    std::optional<R> operator()(Args... args) const { return Invoke(args...); }
};

} // namespace Platform::Core
