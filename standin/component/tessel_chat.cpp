// Stand-in for the chat-room component "tessel.chat": an in-process COM server
// whose object answers the one member the idler window calls. Built twice:
// normally the member does nothing and succeeds; with TESSEL_CALL_FAILS it
// reports an error through EXCEPINFO, so the program's failure path can be
// exercised. Both builds register under the same ProgID and class id, so
// registering one replaces the other.
#include <windows.h>
#include <objbase.h>
#include <oaidl.h>
#include <olectl.h>

#include <atomic>
#include <cwchar>
#include <new>

namespace {

// {1D57AB2E-AE53-443C-B410-DD7D13683DA5}, ours alone.
constexpr CLSID kClsid = {0x1d57ab2e, 0xae53, 0x443c, {0xb4, 0x10, 0xdd, 0x7d, 0x13, 0x68, 0x3d, 0xa5}};
// The same class id as kClsid in registry form; both must change together.
constexpr wchar_t kClsidText[] = L"{1D57AB2E-AE53-443C-B410-DD7D13683DA5}";
constexpr wchar_t kProgId[] = L"tessel.chat";
constexpr DISPID kChatMember = static_cast<DISPID>(0x60030008);

// Set in DllMain so DllRegisterServer can register this module's own path.
HINSTANCE g_module = nullptr;
// DllCanUnloadNow allows unloading only when both this and g_locks are zero.
std::atomic<long> g_objects{0};
std::atomic<long> g_locks{0};

class ChatObject final : public IDispatch {
public:
    ChatObject() { ++g_objects; }
    ChatObject(const ChatObject&) = delete;
    ChatObject& operator=(const ChatObject&) = delete;

    // Both interfaces answer with the same pointer, so every query returns one identity.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch)) {
            *out = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++refs_); }
    ULONG STDMETHODCALLTYPE Release() override {
        const long left = --refs_;
        // The destructor is private, so the object is only deleted here, when its last reference
        // goes.
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    // No type library: callers know the member by its dispatch id.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        if (info) *info = nullptr;
        // GetTypeInfoCount reports zero, so no index is valid.
        return DISP_E_BADINDEX;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids) override {
        // Every name is refused, each id set to DISPID_UNKNOWN.
        for (UINT i = 0; ids && i < count; ++i) ids[i] = DISPID_UNKNOWN;
        return DISP_E_UNKNOWNNAME;
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID riid, LCID, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* excepInfo, UINT* argError) override {
        // IDispatch callers must pass IID_NULL.
        if (!IsEqualIID(riid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
        // Any call with the method bit set is accepted, also when combined with a property flag.
        if (member != kChatMember || !(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
        // A null params is taken as no arguments; any positional or named argument is refused.
        if (params && (params->cArgs != 0 || params->cNamedArgs != 0)) {
            if (argError) *argError = 0;
            return DISP_E_BADPARAMCOUNT;
        }
        // The caller receives an empty VARIANT as the result.
        if (result) VariantInit(result);
#if defined(TESSEL_CALL_FAILS)
        if (excepInfo) {
            ZeroMemory(excepInfo, sizeof *excepInfo);
            excepInfo->scode = E_FAIL;
            excepInfo->bstrSource = SysAllocString(kProgId);
            // The caller owns and frees these strings; DISP_E_EXCEPTION tells it to read
            // excepInfo.
            excepInfo->bstrDescription = SysAllocString(L"The chat room is not available");
        }
        return DISP_E_EXCEPTION;
#else
        (void)excepInfo;
        return S_OK;
#endif
    }

private:
    ~ChatObject() { --g_objects; }
    // Starts at 1 for the creator; CreateCntInstance balances it.
    std::atomic<long> refs_{1};
};

class ChatFactory final : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IClassFactory)) {
            *out = static_cast<IClassFactory*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // The factory is a static object: counting its references would not
    // free anything, so they are tied to the module's lock count instead.
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++g_locks); }
    ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(--g_locks); }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        // Aggregation is refused.
        if (outer) return CLASS_E_NOAGGREGATION;
        auto* object = new (std::nothrow) ChatObject();
        if (!object) return E_OUTOFMEMORY;
        const HRESULT hr = object->QueryInterface(riid, out);
        // QueryInterface added the caller's reference, so this drops the constructor's; if the
        // query failed, the object is deleted here and *out stays null.
        object->Release();
        return hr;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
        if (lock) ++g_locks; else --g_locks;
        return S_OK;
    }
};

// One static factory serves every DllGetClassObject call.
ChatFactory g_factory;

// Writes one string value (name nullptr: the key's default) under HKCR.
bool SetClassesValue(const wchar_t* subkey, const wchar_t* name, const wchar_t* value) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, subkey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return false;
    // The byte count includes the terminating null, as REG_SZ expects.
    const DWORD bytes = static_cast<DWORD>((wcslen(value) + 1) * sizeof(wchar_t));
    const LONG rc = RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value), bytes);
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        g_module = instance;
        // Thread attach and detach notifications are not needed.
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID riid, LPVOID* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!IsEqualCLSID(clsid, kClsid)) return CLASS_E_CLASSNOTAVAILABLE;
    return g_factory.QueryInterface(riid, out);
}

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllCanUnloadNow() {
    return (g_objects == 0 && g_locks == 0) ? S_OK : S_FALSE;
}

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllRegisterServer() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(g_module, path, MAX_PATH);
    // A length equal to MAX_PATH means the path was truncated.
    if (length == 0 || length >= MAX_PATH) return SELFREG_E_CLASS;

    // The largest key, "CLSID\" plus the 38-character id plus "\InprocServer32", is 59 characters
    // and fits in 96.
    wchar_t clsidKey[64], inprocKey[96], progIdKey[96], progIdClsidKey[64];
    swprintf(clsidKey, 64, L"CLSID\\%ls", kClsidText);
    swprintf(inprocKey, 96, L"CLSID\\%ls\\InprocServer32", kClsidText);
    swprintf(progIdKey, 96, L"CLSID\\%ls\\ProgID", kClsidText);
    swprintf(progIdClsidKey, 64, L"%ls\\CLSID", kProgId);

    // The chain stops at the first failure, leaving any keys already written in place.
    const bool ok = SetClassesValue(clsidKey, nullptr, L"Tessel chat room") &&
                    SetClassesValue(inprocKey, nullptr, path) &&
                    SetClassesValue(inprocKey, L"ThreadingModel", L"Apartment") &&
                    SetClassesValue(progIdKey, nullptr, kProgId) &&
                    SetClassesValue(kProgId, nullptr, L"Tessel chat room") &&
                    SetClassesValue(progIdClsidKey, nullptr, kClsidText);
    return ok ? S_OK : SELFREG_E_CLASS;
}

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllUnregisterServer() {
    wchar_t clsidKey[64];
    swprintf(clsidKey, 64, L"CLSID\\%ls", kClsidText);
    // Both trees are always deleted, and a missing key counts as gone, so unregistering twice
    // succeeds.
    const LONG a = RegDeleteTreeW(HKEY_CLASSES_ROOT, clsidKey);
    const LONG b = RegDeleteTreeW(HKEY_CLASSES_ROOT, kProgId);
    const auto gone = [](LONG rc) { return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND; };
    return (gone(a) && gone(b)) ? S_OK : SELFREG_E_CLASS;
}
