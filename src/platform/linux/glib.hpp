#pragma once

#include <glib-object.h>

#include "support/handle.hpp"
#include "support/result.hpp"

namespace corvela::platform {

/// Owns one reference to a GObject.
template <class T>
using Object = Handle<T, g_object_unref>;

/// Receives the error of one GLib call.
class ErrorSlot {
public:
    ErrorSlot() = default;
    ErrorSlot(const ErrorSlot&) = delete;
    ErrorSlot& operator=(const ErrorSlot&) = delete;
    ~ErrorSlot() { g_clear_error(&error_); }

    GError** out() { return &error_; }

    Result<> result() const {
        if (error_ != nullptr) return fail(error_->message);
        return {};
    }

private:
    GError* error_ = nullptr;
};

}  // namespace corvela::platform
