#pragma once

namespace wattmark {

// The system beep that tells the user a typed value was corrected.
class Beep
{
public:
    virtual ~Beep() = default;
    virtual void beep() = 0;
};

class SystemBeep final : public Beep
{
public:
    void beep() override;
};

} // namespace wattmark
