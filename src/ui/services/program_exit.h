#pragma once

namespace wattmark {

// Ends the process at once, without saving anything: after a fatal check of the built-in parameter
// list or an unhandled error. Tests record the call instead; code after a call must not assume the
// process has ended.
class ProgramExit
{
public:
    virtual ~ProgramExit() = default;
    virtual void exit(int code) = 0;
};

class ImmediateExit final : public ProgramExit
{
public:
    void exit(int code) override;
};

} // namespace wattmark
