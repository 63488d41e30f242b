#pragma once

// A credential frame of the logon window.
class ILogonFrame
{
public:
    virtual ~ILogonFrame() = default;
    // The frame has just been shown: put the focus where typing starts.
    virtual void displayIt() = 0;
    virtual void lockUI(bool locked) = 0;
};
