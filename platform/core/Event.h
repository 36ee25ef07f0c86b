#pragma once
// The one multicast event type: handlers run in the order they were added, and a
// handler can be removed by its token at any time, also from inside a call.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Platform::Core {

using EventToken = std::uint64_t;

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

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

    // Handlers added during the call wait for the next one; handlers removed
    // during the call are skipped if they have not run yet.
    void Invoke(Args... args) const
    {
        auto handlers = m_Handlers;
        const std::vector<Entry> snapshot = *handlers;
        for (const Entry& entry : snapshot) {
            if (!StillRegistered(*handlers, entry.token)) {
                continue;
            }
            (*entry.handler)(args...);
        }
    }

    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        EventToken token;
        std::shared_ptr<Handler> handler;
    };

    static bool StillRegistered(const std::vector<Entry>& list, EventToken token)
    {
        for (const Entry& e : list) {
            if (e.token == token) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<std::vector<Entry>> m_Handlers = std::make_shared<std::vector<Entry>>();
    EventToken m_NextToken = 0;
};

} // namespace Platform::Core
