#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quellory {

/// Web requests that run beside the game. A handler is called once, between two frames and never
/// from inside the call, with the reply's body, or with nothing if the request failed in any way.
/// It may come after its caller has left the stage, so it reaches display objects through a Ref.
class Http {
public:
    using Handler = std::function<void(std::optional<std::string> body)>;

    virtual ~Http() = default;

    virtual void get(const std::string& url, Handler handler) = 0;
    /// `form` is URL-encoded.
    virtual void post(const std::string& url, const std::string& form, Handler handler) = 0;
};

/// Makes any text safe as a path segment, a query value or a form value.
std::string percentEncoded(std::string_view text);

} // namespace quellory
