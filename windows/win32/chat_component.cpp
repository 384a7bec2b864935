/*
 * Creates and calls an in-process COM automation object: CreateChatComponent turns a ProgID into a
 * CLSID and asks for IDispatch, InvokeMemberById calls one member with no arguments, and
 * ChatComponent holds the resulting interface together with the creation error. A ComApartment
 * must be alive on the thread before creation. Bstr and Variant free what Invoke hands back on
 * every return path, and each failure becomes a Windows-1252 message carrying the HRESULT in hex.
 */
#include "chat_component.h"

#include <cstdio>

#include "text_boundary.h"

namespace Redoz {

namespace {

// Owns a BSTR; frees it on destruction.
class Bstr {
public:
    explicit Bstr(BSTR text = nullptr) : text_(text) {}
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    ~Bstr() { SysFreeString(text_); }
    BSTR Get() const { return text_; }

private:
    BSTR text_;
};

// Owns a VARIANT; clears it on destruction.
class Variant {
public:
    Variant() { VariantInit(&value_); }
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
    ~Variant() { VariantClear(&value_); }
    VARIANT* Put() { return &value_; }

private:
    VARIANT value_;
};

// A BSTR may be null, which stands for the empty text.
std::string ToCp1252(BSTR text) { return Cp1252FromWide(text ? std::wstring_view(text) : std::wstring_view()); }

// The cast to unsigned long prints the HRESULT's bit pattern: E_POINTER gives "0x80004003", ten
// characters plus the terminator.
std::string HexCode(HRESULT hr) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08lX", static_cast<unsigned long>(hr));
    return buffer;
}

}  // namespace

// A failed initialisation is kept in hr_, so Ready() is false and the destructor skips
// OleUninitialize.
ComApartment::ComApartment() : hr_(OleInitialize(nullptr)) {}

ComApartment::~ComApartment() {
    // Every successful OleInitialize (S_FALSE included) needs its uninit.
    if (SUCCEEDED(hr_)) OleUninitialize();
}

HRESULT CreateChatComponent(const char* progId, ComPtr<IDispatch>& out, std::string* error) {
    // Emptied first so that every failure path leaves out empty.
    out.Reset();
    const std::string name = progId ? progId : "";
    CLSID clsid{};
    const std::wstring wideProgId = WideFromCp1252(name);
    HRESULT hr = CLSIDFromProgID(wideProgId.c_str(), &clsid);
    if (FAILED(hr)) {
        if (error) *error = "Class \"" + name + "\" is not registered (" + HexCode(hr) + ")";
        return hr;
    }
    // Put() drops any held reference and hands out the slot the call fills.
    hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                          reinterpret_cast<void**>(out.Put()));
    if (FAILED(hr)) {
        out.Reset();
        if (error) {
            *error = "Cannot create \"" + name + "\" (" + HexCode(hr) + ")";
            const std::string why = SystemMessage(static_cast<unsigned long>(hr));
            if (!why.empty()) *error += ": " + why;
        }
        return hr;
    }
    // Cleared so that an error text from an earlier call does not survive a success.
    if (error) error->clear();
    return S_OK;
}

bool InvokeMemberById(IDispatch* dispatch, std::int32_t dispid, std::string* error) {
    if (!dispatch) {
        if (error) *error = "No component to call (" + HexCode(E_POINTER) + ")";
        return false;
    }
    DISPPARAMS noArguments{nullptr, nullptr, 0, 0};
    Variant result;  // dropped: the caller relies only on the call's return
    EXCEPINFO exception{};
    UINT argumentError = 0;
    const HRESULT hr = dispatch->Invoke(static_cast<DISPID>(dispid), IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD,
                                        &noArguments, result.Put(), &exception, &argumentError);
    // The component may defer filling in the exception; that must run before the fields below are
    // read.
    if (hr == DISP_E_EXCEPTION && exception.pfnDeferredFillIn) exception.pfnDeferredFillIn(&exception);
    // The component may fill these even on success; they are ours to free.
    const Bstr source(exception.bstrSource);
    const Bstr description(exception.bstrDescription);
    const Bstr helpFile(exception.bstrHelpFile);
    if (SUCCEEDED(hr)) {
        if (error) error->clear();
        return true;
    }
    if (error) {
        // For example: "Automation error 0x80020009: <description> (<source>)".
        std::string message = "Automation error " + HexCode(hr);
        std::string detail = ToCp1252(description.Get());
        if (detail.empty())
            detail = SystemMessage(
                static_cast<unsigned long>(hr == DISP_E_EXCEPTION && FAILED(exception.scode) ? exception.scode : hr));
        if (!detail.empty()) message += ": " + detail;
        const std::string from = ToCp1252(source.Get());
        if (!from.empty()) message += " (" + from + ")";
        *error = message;
    }
    return false;
}

// A creation failure does not throw: dispatch_ stays empty and createError_ keeps the reason.
ChatComponent::ChatComponent(const char* progId) { CreateChatComponent(progId, dispatch_, &createError_); }

bool ChatComponent::Invoke(std::int32_t dispid, std::string* error) {
    // No component means nothing to call; the call counts as returned.
    if (!dispatch_) {
        if (error) error->clear();
        return true;
    }
    return InvokeMemberById(dispatch_.Get(), dispid, error);
}

}  // namespace Redoz
