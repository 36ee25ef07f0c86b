#pragma once
// Button callbacks. Handlers run in the order they were added; one added under a
// key (its target object and operation) can be taken off again by that key, the
// most recently added equal one first. An event without handlers is skipped.

#include "platform/core/Event.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Mirabon::Zovudedu::Display::Buttons {

class Button;

// Which object's which operation a handler stands for. Operations are named by
// the address of a tag object, so equal keys mean the same handler.
struct BtHandlerKey {
    const void* target = nullptr;
    const void* operation = nullptr;
    bool operator==(const BtHandlerKey&) const = default;
};

template <typename... Args>
class BtEventOf {
public:
    using Handler = std::function<void(Args...)>;
    using Token = Platform::Core::EventToken;

    Token Add(Handler handler) { return m_Event.Add(std::move(handler)); }
    Token Add(BtHandlerKey key, Handler handler)
    {
        const Token token = m_Event.Add(std::move(handler));
        m_Keys.push_back({token, key});
        return token;
    }

    bool Remove(Token token)
    {
        std::erase_if(m_Keys, [&](const Keyed& k) { return k.token == token; });
        return m_Event.Remove(token);
    }
    bool Remove(BtHandlerKey key)
    {
        for (auto it = m_Keys.rbegin(); it != m_Keys.rend(); ++it) {
            if (it->key == key) {
                const Token token = it->token;
                m_Keys.erase(std::next(it).base());
                return m_Event.Remove(token);
            }
        }
        return false;
    }
    bool Contains(BtHandlerKey key) const
    {
        for (const Keyed& k : m_Keys) {
            if (k.key == key) {
                return true;
            }
        }
        return false;
    }

    void Clear()
    {
        m_Event.Clear();
        m_Keys.clear();
    }
    bool HasHandlers() const { return !m_Event.Empty(); }
    std::size_t Count() const { return m_Event.Count(); }

    void Invoke(Args... args) const
    {
        if (!m_Event.Empty()) {
            m_Event.Invoke(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Keyed {
        Token token;
        BtHandlerKey key;
    };
    Platform::Core::Event<Args...> m_Event;
    std::vector<Keyed> m_Keys;
};

using BtEvent = BtEventOf<>;
using BtEventArg = BtEventOf<Button&>;

} // namespace Mirabon::Zovudedu::Display::Buttons
