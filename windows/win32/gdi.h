#pragma once
// Owners for the GDI objects the toolkit keeps, and a memory DC that puts
// back what it had selected.
#include <windows.h>

#include <memory>
#include <type_traits>

namespace Redoz {

struct GdiDeleter {
    void operator()(void* object) const {
        if (object) DeleteObject(static_cast<HGDIOBJ>(object));
    }
};
template <class Handle>
using GdiPtr = std::unique_ptr<std::remove_pointer_t<Handle>, GdiDeleter>;

using FontPtr = GdiPtr<HFONT>;
using BrushPtr = GdiPtr<HBRUSH>;
using BitmapPtr = GdiPtr<HBITMAP>;
using PenPtr = GdiPtr<HPEN>;

// A DC compatible with `target` holding `bitmap` for BitBlt.
class BitmapDc {
public:
    BitmapDc(HDC target, HBITMAP bitmap) : dc_(CreateCompatibleDC(target)) {
        old_ = dc_ ? SelectObject(dc_, bitmap) : nullptr;
    }
    ~BitmapDc() {
        if (!dc_) return;
        SelectObject(dc_, old_);
        DeleteDC(dc_);
    }
    BitmapDc(const BitmapDc&) = delete;
    BitmapDc& operator=(const BitmapDc&) = delete;
    HDC Get() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ old_;
};

// Selects an object into a DC for one scope.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ object) : dc_(dc), old_(object ? SelectObject(dc, object) : nullptr) {}
    ~Selected() {
        if (old_) SelectObject(dc_, old_);
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};

}  // namespace Redoz
