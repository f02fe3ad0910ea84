#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ios/UIButton.h"
#include "platform/ios/UIWebView.h"

namespace zt {

// The publisher's notice for the game: a panel with rounded corners in the
// middle of the screen (only the given frame's size counts) whose web view
// loads "<notice base>getnotice?id=<game id>" (setting "account.notice.baseUrl",
// http or https only). A tapped http(s) link goes to the system and loads in
// the panel only when the system refuses it; any request of another scheme
// is refused. Closing shrinks it to 0.7 and fades it out in 0.2 s, then it
// and its dimming backdrop leave the screen. Layout "HbNoticeView".
class HbNoticeView : public iOS::UIView {
public:
    static constexpr const char* LayoutName = "HbNoticeView";
    static constexpr const char* BaseUrlSetting = "account.notice.baseUrl";
    static constexpr double HideSeconds = 0.2;
    static void RegisterLayout();

    static std::shared_ptr<HbNoticeView> initWithFrame_andInitWithGameId(const iOS::CGRect& frame,
                                                                         const std::optional<std::string>& gameId);
    // The page of a game id; nothing without an http(s) base.
    static std::optional<std::string> NoticeURL(const std::string& gameId);
    // Whether `url` is http or https; other schemes are logged with `where`.
    static bool IsWebURL(const std::string& url, const char* where);

    // The game whose notice it shows.
    std::optional<std::string> gameId;
    iOS::CGPoint center{0, 0};
    iOS::CGRect screenSize;
    std::weak_ptr<iOS::UIWebView> myWebView;
    std::weak_ptr<iOS::UIView> backGroundView;
    std::weak_ptr<iOS::UIButton> closeBtn;

    void show();
    void hide();
    void closeBtnClick(iOS::UIControl& sender);
    void resetCenterAndSize();
    std::shared_ptr<iOS::UIView> createContentView();
    void webViewDidFinishLoad(iOS::UIWebView& webView);
    bool webView_shouldStartLoadWithRequest_navigationType(iOS::UIWebView& webView, const std::string& url,
                                                           iOS::UIWebViewNavigationType type);

private:
    // Held until the panel is shown over it.
    std::shared_ptr<iOS::UIView> backdrop_;
};

}  // namespace zt
