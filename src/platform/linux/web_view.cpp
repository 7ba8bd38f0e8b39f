/*
 * Builds the WebKitGTK view and routes its traffic to one `WindowDelegate`: requests for the
 * custom scheme, messages from scripts, and the question of where a frame may go. The context is
 * made first, because the view takes it at construction. The script, the message handler and the
 * policy signal are attached before the first load, so that the start page already meets them.
 * WebKit holds the delegate as a bare pointer, so it must outlive the view.
 */
#include "platform/linux/web_view.hpp"

#include <webkit2/webkit2.h>

#include <cstdlib>

#include "platform/linux/glib.hpp"
#include "support/environment.hpp"

namespace corvela::platform {
namespace {

/// With one of these set, WebKit listens for a driver or an inspector as soon as it is first used.
constexpr const char* DRIVER_VARIABLE = "WEBKIT_INSPECTOR_SERVER";
constexpr const char* INSPECTOR_VARIABLE = "WEBKIT_INSPECTOR_HTTP_SERVER";

void serve(WebKitURISchemeRequest* request, gpointer delegate) {
    const auto file = static_cast<WindowDelegate*>(delegate)->serve(webkit_uri_scheme_request_get_uri(request));
    if (!file) {
        const Handle<GError, g_error_free> error{g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "Not found")};
        webkit_uri_scheme_request_finish_error(request, error.get());
        return;
    }
    // `g_bytes_new` copies the data. WebKit may read the stream after this function has returned
    // and `file` is gone.
    const Handle<GBytes, g_bytes_unref> bytes{g_bytes_new(file->bytes.data(), file->bytes.size())};
    const Object<GInputStream> stream{g_memory_input_stream_new_from_bytes(bytes.get())};
    webkit_uri_scheme_request_finish(request, stream.get(), static_cast<gint64>(file->bytes.size()),
                                     file->content_type.c_str());
}

gboolean receive(WebKitUserContentManager* /*manager*/, JSCValue* message, WebKitScriptMessageReply* reply,
                 WindowDelegate* delegate) {
    // Both branches allocate, so that `g_free` suits either result.
    const Handle<char, g_free> text{jsc_value_is_string(message) != 0 ? jsc_value_to_string(message) : g_strdup("")};
    // Given back by the one reply, on this thread; copies of the function may go on any.
    webkit_script_message_reply_ref(reply);
    // The answer is created in the message's own JavaScript context, so the message must stay
    // alive until the reply, which may come long after this handler has returned.
    g_object_ref(message);
    delegate->receive(text.get(), [reply, message](const std::string& answer) {
        const Object<JSCValue> value{jsc_value_new_string(jsc_value_get_context(message), answer.c_str())};
        webkit_script_message_reply_return_value(reply, value.get());
        webkit_script_message_reply_unref(reply);
        g_object_unref(message);
    });
    return TRUE;
}

gboolean decide_policy(WebKitWebView* /*view*/, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                       WindowDelegate* delegate) {
    // FALSE leaves a response to WebKit's default handling. It must return here, since the cast
    // below holds only for the two navigation types.
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
    auto* action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* address = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    // The type is tested first, so a request for a new window is ignored without asking the
    // delegate: a link with `target="_blank"` opens nothing, even when its address would be
    // allowed in this window.
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && delegate->may_navigate(address)) {
        webkit_policy_decision_use(decision);
    } else {
        webkit_policy_decision_ignore(decision);
    }
    return TRUE;
}

/// Left alone, WebKit would write whatever a script asks for into the user's folders.
void refuse_download(WebKitWebContext* /*context*/, WebKitDownload* download) {
    webkit_download_cancel(download);
}

// Answers a driver's request for a web view with the one that is already on screen, so that no
// second view is made.
WebKitWebView* view_for_driver(WebKitAutomationSession* /*session*/, WebKitWebView* view) {
    return view;
}

// Runs when a driver's session starts. The view travels on as the handler's data, which is how
// `view_for_driver` comes by it.
void welcome_driver(WebKitWebContext* /*context*/, WebKitAutomationSession* session, WebKitWebView* view) {
    const Handle<WebKitApplicationInfo, webkit_application_info_unref> info{webkit_application_info_new()};
    webkit_automation_session_set_application_info(session, info.get());
    g_signal_connect(session, "create-web-view", G_CALLBACK(view_for_driver), view);
}

Object<WebKitWebContext> make_context(const WindowSetup& setup, WindowDelegate& delegate) {
    const Path cache = setup.storage_folder / "cache";
    const Object<WebKitWebsiteDataManager> storage{webkit_website_data_manager_new(
        "base-data-directory", setup.storage_folder.c_str(), "base-cache-directory", cache.c_str(), nullptr)};
    Object<WebKitWebContext> context{webkit_web_context_new_with_website_data_manager(storage.get())};
    g_signal_connect(context.get(), "download-started", G_CALLBACK(refuse_download), nullptr);

    const char* scheme = setup.scheme.c_str();
    // No destroy function is given, because the delegate still belongs to the caller.
    webkit_web_context_register_uri_scheme(context.get(), scheme, serve, &delegate, nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context.get());
    // Pages under a custom scheme are otherwise denied what browsers keep for secure origins. The
    // next call lets requests to the scheme take part in cross-origin checks instead of being
    // refused for the scheme alone.
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme);
    return context;
}

void connect_page(WebKitUserContentManager* manager, const WindowSetup& setup, WindowDelegate& delegate) {
    const Handle<WebKitUserScript, webkit_user_script_unref> script{
        webkit_user_script_new(setup.script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr)};
    webkit_user_content_manager_add_script(manager, script.get());
    // Connected before the handler is registered, so that no message can arrive while nobody
    // listens. The signal is given without a detail, so it does not depend on the handler's name.
    g_signal_connect(manager, "script-message-with-reply-received", G_CALLBACK(receive), &delegate);
    webkit_user_content_manager_register_script_message_handler_with_reply(manager, setup.message_handler.c_str(),
                                                                           nullptr);
}

}  // namespace

void shut_out_automation() {
    unsetenv(DRIVER_VARIABLE);
    unsetenv(INSPECTOR_VARIABLE);
    unsetenv("GTK_DEBUG");  // opens GTK's own inspector, from which the web view's can be switched on
}

// The result carries GTK's floating reference, which the container that it is added to takes over.
GtkWidget* make_web_view(const WindowSetup& setup, WindowDelegate& delegate) {
    // A view that waits for a driver shows no file chooser, so it must not wait unless one is coming.
    const bool driven = setup.allow_automation && environment_variable(DRIVER_VARIABLE);
    const auto context = make_context(setup, delegate);
    // Both properties can be set only at construction, so `driven` has to be known by now. The
    // view keeps its own reference to the context, which outlasts the local one.
    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context.get(),
                                              "is-controlled-by-automation", static_cast<gboolean>(driven), nullptr));
    if (driven) {
        webkit_web_context_set_automation_allowed(context.get(), TRUE);
        g_signal_connect(context.get(), "automation-started", G_CALLBACK(welcome_driver), view);
    }
    connect_page(webkit_web_view_get_user_content_manager(view), setup, delegate);
    g_signal_connect(view, "decide-policy", G_CALLBACK(decide_policy), &delegate);
    // The view is no longer a drop target, so a file dropped on it is not opened in place of the
    // page.
    gtk_drag_dest_unset(GTK_WIDGET(view));
    // This load passes through `decide_policy` too, so `may_navigate` has to accept the start
    // address.
    webkit_web_view_load_uri(view, setup.start_address.c_str());
    return GTK_WIDGET(view);
}

}  // namespace corvela::platform
