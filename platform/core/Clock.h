#pragma once
// The time source of the frame loop: real in the game, virtual in tests so that a
// test steps frames and fixed steps exactly.

namespace Platform::Core {

class IClock {
public:
    virtual ~IClock() = default;
    // Seconds since the clock started.
    virtual double Now() const = 0;
    // Blocks until Now() reaches the given time (a virtual clock jumps there).
    virtual void WaitUntil(double seconds) = 0;
};

class RealClock final : public IClock {
public:
    RealClock();
    double Now() const override;
    void WaitUntil(double seconds) override;

private:
    double m_StartTicks;
};

class VirtualClock final : public IClock {
public:
    double Now() const override { return m_Now; }
    void WaitUntil(double seconds) override
    {
        if (seconds > m_Now) {
            m_Now = seconds;
        }
    }
    void Advance(double seconds) { m_Now += seconds; }
    void Set(double seconds) { m_Now = seconds; }

private:
    double m_Now = 0.0;
};

} // namespace Platform::Core
