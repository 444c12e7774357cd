#include "embedded_files.hpp"

#include <string>
#include <string_view>

extern "C" GResource* solnea_dist_get_resource(void);  // generated from the folder listing

namespace {

constexpr const char* kScheme = "solnea";
constexpr std::string_view kResourceRoot = "/dist";

struct Directive {
  const char* name;
  const char* sources;
};

// The pages may load only their own files, compile the engine module and
// start workers from their own files or generated data. connect-src needs no
// entry for the command channel: it is a script message handler, outside the
// network stack, so 'self' alone keeps every network address out of reach.
constexpr Directive kPolicy[] = {
    {"default-src", "'self'"},
    {"base-uri", "'self'"},
    {"connect-src", "'self'"},
    {"font-src", "'self' data:"},
    {"form-action", "'none'"},
    {"img-src", "'self' data: blob:"},
    {"object-src", "'none'"},
    {"script-src", "'self' 'wasm-unsafe-eval'"},
    {"style-src", "'self' 'unsafe-inline'"},
    {"worker-src", "'self' blob:"},
};

std::string policy_text() {
  std::string text;
  for (const Directive& directive : kPolicy) {
    if (!text.empty()) text += "; ";
    text += std::string(directive.name) + " " + directive.sources;
  }
  return text;
}

struct ContentType {
  std::string_view extension;
  const char* type;
};

constexpr ContentType kContentTypes[] = {
    {".html", "text/html; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".mjs", "text/javascript; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".json", "application/json"},
    {".map", "application/json"},
    {".webmanifest", "application/manifest+json"},
    {".wasm", "application/wasm"},
    {".svg", "image/svg+xml"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"},
    {".gif", "image/gif"},
    {".webp", "image/webp"},
    {".ico", "image/x-icon"},
    {".woff2", "font/woff2"},
    {".woff", "font/woff"},
    {".ttf", "font/ttf"},
    {".otf", "font/otf"},
    {".txt", "text/plain; charset=utf-8"},
};

const char* content_type_of(std::string_view path) {
  for (const ContentType& entry : kContentTypes) {
    if (path.ends_with(entry.extension)) return entry.type;
  }
  return "application/octet-stream";
}

bool is_embedded(const std::string& resource_path) {
  return g_resource_get_info(solnea_dist_get_resource(), resource_path.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE,
                             nullptr, nullptr, nullptr);
}

// The embedded file that answers a request path, or an empty text. Paths that
// name no file and look like a route (no dot in the last segment) get the
// single page, so reloading on any route shows the application.
std::string resolve(const char* request_path) {
  g_autofree char* decoded = g_uri_unescape_string(request_path, nullptr);
  if (!decoded || decoded[0] != '/') return {};
  const std::string path = decoded;
  std::string_view last_segment;
  for (std::size_t start = 1; start <= path.size();) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    last_segment = std::string_view(path).substr(start, end - start);
    if (last_segment == ".." || last_segment == ".") return {};
    start = end + 1;
  }
  const std::string resource_path = std::string(kResourceRoot) + path;
  if (path != "/" && is_embedded(resource_path)) return resource_path;
  if (last_segment.find('.') == std::string_view::npos) return std::string(kResourceRoot) + "/index.html";
  return {};
}

void finish(WebKitURISchemeRequest* request, GBytes* body, guint status, const char* content_type) {
  g_autoptr(GInputStream) stream = g_memory_input_stream_new_from_bytes(body);
  g_autoptr(WebKitURISchemeResponse) response =
      webkit_uri_scheme_response_new(stream, gint64(g_bytes_get_size(body)));
  webkit_uri_scheme_response_set_status(response, status, nullptr);
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Security-Policy", policy_text().c_str());
  soup_message_headers_append(headers, "X-Content-Type-Options", "nosniff");
  soup_message_headers_append(headers, "Content-Type", content_type);
  webkit_uri_scheme_response_set_http_headers(response, headers);
  const std::string_view full(content_type);
  webkit_uri_scheme_response_set_content_type(response, std::string(full.substr(0, full.find(';'))).c_str());
  webkit_uri_scheme_request_finish_with_response(request, response);
}

void on_request(WebKitURISchemeRequest* request, gpointer) {
  const std::string resource_path = resolve(webkit_uri_scheme_request_get_path(request));
  g_autoptr(GBytes) body = resource_path.empty() ? nullptr
                                                 : g_resource_lookup_data(solnea_dist_get_resource(),
                                                                          resource_path.c_str(),
                                                                          G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
  if (!body) {
    g_autoptr(GBytes) empty = g_bytes_new_static("", 0);
    return finish(request, empty, 404, "text/plain");
  }
  finish(request, body, 200, content_type_of(resource_path));
}

}  // namespace

bool is_app_uri(const char* uri) {
  g_autofree char* scheme = g_uri_parse_scheme(uri);
  return scheme && std::string_view(scheme) == kScheme;
}

bool embedded_files_have_index() { return is_embedded(std::string(kResourceRoot) + "/index.html"); }

void serve_embedded_files(WebKitWebContext* context) {
  webkit_web_context_register_uri_scheme(context, kScheme, on_request, nullptr, nullptr);
  // The pages need a secure context (crypto.randomUUID). Every load is
  // same-origin, module workers and `crossorigin` scripts included, so the
  // scheme needs no CORS registration.
  webkit_security_manager_register_uri_scheme_as_secure(webkit_web_context_get_security_manager(context), kScheme);
}
