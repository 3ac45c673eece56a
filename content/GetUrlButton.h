#pragma once
// GetUrlButton: fills a field with the address of the page the web browser
// shows.

namespace Zelopp::Impl {

class TextObject;

class GetUrlButton {
public:
    /// target is not owned.
    explicit GetUrlButton(TextObject* target) : target_(target) {}
    virtual ~GetUrlButton() = default;

    /// True with the browser's address in the target; false (target
    /// untouched) when the host knows no browser or none answers.
    bool fetchBrowserUrl();

private:
    TextObject* target_;
};

}  // namespace Zelopp::Impl
