#pragma once
// The chat-room component the idler window hosts as chat1: an in-process COM
// server found by its ProgID, called once by dispatch id. Win32 only.
#include <cstdint>
#include <string>

#include <windows.h>
#include <oaidl.h>

namespace Redoz {

// Owns one reference to a COM interface; releases it on destruction.
template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    ComPtr(ComPtr&& other) noexcept : p_(other.p_) { other.p_ = nullptr; }
    ComPtr& operator=(ComPtr&& other) noexcept {
        if (this != &other) {
            Reset();
            p_ = other.p_;
            other.p_ = nullptr;
        }
        return *this;
    }
    ~ComPtr() { Reset(); }

    void Reset() {
        if (p_) {
            p_->Release();
            p_ = nullptr;
        }
    }
    T* Get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // For out-parameters: drops what is held and hands out the slot.
    T** Put() {
        Reset();
        return &p_;
    }

private:
    T* p_ = nullptr;
};

// OLE initialised on the calling thread for the object's lifetime. A program
// holds one in main (WinMain), for as long as it hosts components; a failure
// to initialise shows as a component that cannot be created.
class ComApartment {
public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    bool Ready() const { return SUCCEEDED(hr_); }
    HRESULT Result() const { return hr_; }

private:
    HRESULT hr_;
};

// Creates the component by ProgID (CLSIDFromProgID, then CoCreateInstance
// in-process, asking for IDispatch). On failure `out` stays empty and
// `error` (when given) says why. COM must be initialised on this thread.
HRESULT CreateChatComponent(const char* progId, ComPtr<IDispatch>& out, std::string* error);

// Invokes the member `dispid` as a method with no arguments and drops its
// result. Returns true when the call returned without error; otherwise false
// with `error` (when given) holding the HRESULT and the component's own
// description of the failure.
bool InvokeMemberById(IDispatch* dispatch, std::int32_t dispid, std::string* error);

// What the idler window holds as chat1. Construct it on the user-interface
// thread, inside the program's ComApartment.
class ChatComponent {
public:
    static constexpr const char* kProgId = "tessel.chat";

    explicit ChatComponent(const char* progId = kProgId);
    ChatComponent(const ChatComponent&) = delete;
    ChatComponent& operator=(const ChatComponent&) = delete;

    // True when the component was created.
    bool Created() const { return static_cast<bool>(dispatch_); }
    // Why creation failed (empty when it did not).
    const std::string& CreateError() const { return createError_; }

    // Calls the member by dispatch id. A component that could not be created
    // counts as a call that returned: a user without the component still gets
    // a working idler. Returns false only when the component reported a
    // failure; `error` then holds the message for the program's end.
    bool Invoke(std::int32_t dispid, std::string* error);

private:
    ComPtr<IDispatch> dispatch_;
    std::string createError_;
};

}  // namespace Redoz
