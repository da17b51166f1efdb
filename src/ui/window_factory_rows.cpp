// The window factory's id table. A row whose class lives on a floor above has no maker here: start-up
// registers it, and until then the table refuses the row.
#include "ui/window_factory_rows.h"

#include <algorithm>
#include <iterator>

#include "context/client_context.h"
#include "context/login_values.h"
#include "ui/windows/community/battle_msg_option_wnd.h"
#include "ui/windows/community/change_name_wnd.h"
#include "ui/windows/community/chat_room_make_wnd.h"
#include "ui/windows/community/chat_windows.h"
#include "ui/windows/community/emotion_list_wnd.h"
#include "ui/windows/community/emotion_wnd.h"
#include "ui/windows/community/friend_option_wnd.h"
#include "ui/windows/community/guild_helper_wnd.h"
#include "ui/windows/community/guild_info_manage_wnd.h"
#include "ui/windows/community/guild_member_manage_wnd.h"
#include "ui/windows/community/guild_notice_wnd.h"
#include "ui/windows/community/guild_position_manage_wnd.h"
#include "ui/windows/community/guild_reason_wnds.h"
#include "ui/windows/community/guild_skill_wnd.h"
#include "ui/windows/community/guild_table_wnd.h"
#include "ui/windows/community/guild_tip_wnd.h"
#include "ui/windows/community/ime_wnds.h"
#include "ui/windows/community/memorial_dun_wnd.h"
#include "ui/windows/community/messenger_group_wnd.h"
#include "ui/windows/community/navigation_wnd.h"
#include "ui/windows/community/party_booking_help_wnd.h"
#include "ui/windows/community/seek_party_list_wnd.h"
#include "ui/windows/community/seek_party_mb_wnd.h"
#include "ui/windows/community/seek_party_wnd.h"
#include "ui/windows/community/sel_char_for_userver_wnd.h"
#include "ui/windows/community/shortcut_wnd.h"
#include "ui/windows/community/skill_list_wnd.h"
#include "ui/windows/community/world_map_wnd.h"
#include "ui/windows/dialogs/accept_wnds.h"
#include "ui/windows/dialogs/book_wnd.h"
#include "ui/windows/dialogs/chat_tool_wnds.h"
#include "ui/windows/dialogs/choose_sell_buy_wnd.h"
#include "ui/windows/dialogs/choose_warp_wnd.h"
#include "ui/windows/dialogs/choose_wnd.h"
#include "ui/windows/dialogs/collection_system_wnd.h"
#include "ui/windows/dialogs/combo_box_wnd.h"
#include "ui/windows/dialogs/command_list_wnd.h"
#include "ui/windows/dialogs/companion_skill_list_wnd.h"
#include "ui/windows/dialogs/esc_menu_wnds.h"
#include "ui/windows/dialogs/exchange_wnd.h"
#include "ui/windows/dialogs/graffiti_strbox_wnd.h"
#include "ui/windows/dialogs/homun_info_wnd.h"
#include "ui/windows/dialogs/illust_wnd.h"
#include "ui/windows/dialogs/img_menu_wnd.h"
#include "ui/windows/dialogs/menu_wnd.h"
#include "ui/windows/dialogs/mer_info_wnd.h"
#include "ui/windows/dialogs/monster_info_wnd.h"
#include "ui/windows/dialogs/npc_edit_dialog_wnd.h"
#include "ui/windows/dialogs/party_setting_wnd.h"
#include "ui/windows/dialogs/password_wnd.h"
#include "ui/windows/dialogs/pet_info_wnd.h"
#include "ui/windows/dialogs/pet_taming_deceive_wnd.h"
#include "ui/windows/dialogs/quit_wnds.h"
#include "ui/windows/dialogs/say_dialog_wnd.h"
#include "ui/windows/dialogs/select_cart_wnd.h"
#include "ui/windows/dialogs/skill_name_change_wnd.h"
#include "ui/windows/dialogs/talkbox_trap_input_wnd.h"
#include "ui/windows/dialogs/tip_of_the_day_wnd.h"
#include "ui/windows/items/auction_wnds.h"
#include "ui/windows/items/describe_wnds.h"
#include "ui/windows/items/item_choice_list_wnds.h"
#include "ui/windows/items/item_collection_wnd.h"
#include "ui/windows/items/item_drop_cnt_wnd.h"
#include "ui/windows/items/item_pick_list_wnds.h"
#include "ui/windows/items/item_store_wnds.h"
#include "ui/windows/items/item_wnd.h"
#include "ui/windows/items/mail_wnds.h"
#include "ui/windows/items/make_target_wnds.h"
#include "ui/windows/items/merchant_purchase_wnds.h"
#include "ui/windows/items/merchant_shop_make_wnd.h"
#include "ui/windows/items/merchant_wnds.h"
#include "ui/windows/items/merge_item_wnd.h"
#include "ui/windows/items/quest_wnd.h"
#include "ui/windows/login/loading_wnd.h"
#include "ui/windows/login/login_wnd.h"
#include "ui/windows/login/make_char_wnd.h"
#include "ui/windows/login/notice_confirm_wnd.h"
#include "ui/windows/login/notice_wnd.h"
#include "ui/windows/login/second_password_wnd.h"
#include "ui/windows/login/select_char_wnd.h"
#include "ui/windows/login/select_server_wnd.h"
#include "ui/windows/login/store_password_input_wnd.h"
#include "ui/windows/login/wait_wnd.h"
#include "ui/windows/map/minimap_zoom_wnd.h"
#include "ui/windows/notify/item_obtain_wnd.h"
#include "ui/windows/notify/notifier_wnds.h"
#include "ui/windows/notify/param_change_wnd.h"
#include "ui/windows/notify/quest_display_wnd.h"
#include "ui/windows/shop/cash_shop_wnd.h"
#include "ui/windows/shop/item_purchase_wnd.h"
#include "ui/windows/shop/item_sell_wnd.h"
#include "ui/windows/shop/item_shop_wnd.h"
#include "ui/windows/status/basic_info_wnd.h"
#include "ui/windows/status/equip_wnd.h"
#include "ui/windows/status/settings_wnds.h"
#include "ui/windows/status/status_wnd.h"

namespace {

using enum UIPlaceX;
using enum UIPlaceY;

// One instantiation for each class gives a plain function pointer of the type the rows store,
// which lets the table stay constexpr. The row is ignored, so the class must be constructible
// without arguments, and anything that differs between two rows of one class has to come from
// elsewhere: rows 130 and 131 share this maker and differ in their records.
template <class Wnd>
UIWindow* New(const UIWindowRow&) {
    // The caller takes over the new object. MakeRowWindow puts it into the window's slot and the
    // manager's list, and gives it its size, place and id only afterwards, so the constructor can
    // rely on none of these.
    return new Wnd;
}

// Rows 218 and 220 make the same class with kinds 0 and 1. The kind has to be passed to the
// constructor, which New does not do, so both rows need this maker. Pointing either of them at New
// would lose the difference between them.
UIWindow* NewCreateGuildWnd(const UIWindowRow& row) { return new UICreateGuildWnd(row.kind); }

// Rows 114 and 126 use this with kinds 1 and 2. Both name the record SKILLLIST2WNDINFO and carry
// kShow, so they share one saved place and one SHOW flag: opening either sets the flag, and
// closing either clears it, even if the other is still open.
UIWindow* NewSkillListWnd(const UIWindowRow& row) { return new UISkillListWnd(row.kind); }

// The keypad's deal hangs on the seed the login mode was given for this entry.
void DealKeypad(UIWindow* window) {
    // The cast is unchecked, so this step may be attached only to rows whose class is
    // UISecondPasswordInputWnd or derives from it; rows 199 and 200 use it. The seed must be in
    // the login values before MakeWindow is called, because the step runs once, at the end of
    // making. A keypad that is only shown again keeps the deal it has.
    static_cast<UISecondPasswordInputWnd*>(window)->BuildKeypad(
        g_clientContext.LoginValues().m_secondPasswordSeed);
}

// Gives the part that nearly every row needs; the calls chained after it in the table add flags,
// kind, companions and maker. The numbers are read by the factory's PlaceX and PlaceY: row 2, with
// kCx 185 and kSy 300 shifted by -80, opens at 377, 400 on a 1024 by 768 screen. A centred axis
// ignores its number, so those rows write 0. Rows that name the same record, such as 22 and 160,
// share one saved layout.
constexpr UIWindowRow Row(int id, const char* cls, int w, int h, UIPlaceX px, int x, UIPlaceY py, int y,
                          int yOffset = 0, const char* record = nullptr) {
    // The values are matched to the fields of UIWindowRow by position, so a field added or moved
    // there must be added or moved here as well. The casts are required, since braces do not
    // accept an int parameter for a 16 bit field, and they also mean that numbers must fit 16
    // bits. Zero in the companion lists means no companion. The two null pointers at the end are
    // the maker and the placed step, so a row without MadeBy counts as unavailable until one is
    // registered.
    return UIWindowRow{int16_t(id), cls,        int16_t(w),       int16_t(h), px,     int16_t(x),
                       py,          int16_t(y), int16_t(yOffset), record,     0u,     0,
                       {0, 0},      0,          {0, 0, 0},        nullptr,    nullptr};
}

// Short names that keep the rows on one line; each stands for one flag, and they are joined with
// |. kNew skips the search for an open window, kNullOpen returns null when one is open, kSnap
// enters the window in the snap manager, and kShow keeps the record's SHOW field in step with
// opening and closing. Row 8 joins kSnap, kShow and kRowCloseFirst, so it gets all three effects.
constexpr uint32_t kNew = kRowAlwaysNew, kSnap = kRowSnapped, kShow = kRowShowFlag,
                   kNullOpen = kRowNullIfOpen;
// A marker, not a size in pixels: RowGeometry compares the width and height with kScreenSize and
// puts in the screen's own size when the window is made. Row 140 uses it for both, so that window
// covers whatever screen is current at that moment. The marker has to survive the cast to 16 bits
// in Row, or the comparison would fail.
constexpr int16_t kFull = kScreenSize;

// clang-format off
constexpr UIWindowRow kFactoryRows[] = {
    Row(0, "UIBasicInfoWnd", 220, 55, kLeft, 0, kTop, 0, 0, "BASICINFOWNDINFO").F(kRowSnapAnchor)
        .MadeBy(&New<UIBasicInfoWnd>),
    Row(1, "UINewChatWnd", 600, 98, kLeft, 0, kTop, 0).F(kRowLayoutNoRecord).Deletes(26).MadeBy(&New<UINewChatWnd>),
    Row(2, "UISelectServerWnd", 280, 200, kCx, 185, kSy, 300, -80).F(kNew).MadeBy(&New<UISelectServerWnd>),
    Row(3, "UILoginWnd", 280, 120, kCx, 185, kSy, 300).F(kNew).MadeBy(&New<UILoginWnd>),
    Row(4, "UIMakeCharWnd", 150, 286, kCentreX, 0, kCentreY, 0).F(kNew).MadeBy(&New<UIMakeCharWnd>),
    Row(5, "UISelectCharWnd", 576, 358, kCx, 33, kCy, 65).F(kNew).MadeBy(&New<UISelectCharWnd>),
    Row(6, "UIWaitWnd", 280, 120, kCx, 185, kSy, 300).F(kNew).MadeBy(&New<UIWaitWnd>),
    Row(7, "UILoadingWnd", 240, 15, kMidX, -100, kMidY, 160).MadeBy(&New<UILoadingWnd>),
    // The description of an item goes with the inventory that showed it.
    Row(8, "UIItemWnd", 280, 120, kLeft, 0, kTop, 120, 0, "ITEMWNDINFO").F(kSnap | kShow | kRowCloseFirst)
        .Deletes(12).MadeBy(&New<UIItemWnd>),
    Row(9, "UIToolTipWnd", 200, 120, kCx, 185, kSy, 300).F(kNew).MadeBy(&New<UIToolTipWnd>),
    Row(10, "UIEquipWnd", 280, 167, kCx, 185, kSy, 300, 0, "EQUIPWNDINFO").F(kSnap | kShow).Deletes(11)
        .MadeBy(&New<UIEquipWnd>),
    Row(11, "UIStatusWnd", 280, 103, kLeft, 0, kTop, 0, 0, "STATUSWNDINFO").F(kSnap | kShow).DeletesOnMake(21)
        .MadeBy(&New<UIStatusWnd>),
    Row(12, "UIItemCollectionWnd", 280, 120, kCx, 185, kSy, 300, 0, "ITEMCOLLECTIONWNDINFO").Deletes(256)
        .MadeBy(&New<UIItemCollectionWnd>),
    Row(13, "UIOptionWnd", 250, 60, kCx, 185, kSy, 300, 0, "OPTIONWNDINFO").F(kSnap | kShow).MadeBy(&New<UIOptionWnd>),
    Row(14, "UIMinimapZoomWnd", 145, 128, kRight, 145, kTop, 17).MadeBy(&New<UIMinimapZoomWnd>),
    Row(15, "UIItemDropCntWnd", 182, 46, kCx, 200, kSy, 200).F(kRowReturnAsIs).MadeBy(&New<UIItemDropCntWnd>),
    Row(16, "UISayDialogWnd", 280, 180, kCx, 200, kSy, 100, 0, "SAYDIALOGWNDINFO").MadeBy(&New<UISayDialogWnd>),
    Row(17, "UIChooseWnd", 280, 120, kCx, 200, kSy, 300, 0, "CHOOSEWNDINFO").MadeBy(&New<UIChooseWnd>),
    Row(18, "UIMenuWnd", 4, 4, kCx, 200, kSy, 300).MadeBy(&New<UIMenuWnd>),
    Row(19, "UIRestartWnd", 280, 120, kCx, 185, kSy, 300).MadeBy(&New<UIRestartWnd>),
    Row(20, "UINoticeConfirmWnd", 280, 120, kCx, 185, kSy, 300).F(kNew).MadeBy(&New<UINoticeConfirmWnd>),
    Row(21, "UINotifyLevelUpWnd", 43, 43, kRight, 43, kBottom, 43).MadeBy(&New<UINotifyLevelUpWnd>),
    Row(22, "UIItemShopWnd", 280, 120, kLeft, 0, kTop, 200, 0, "ITEMSHOPWNDINFO").MadeBy(&New<UIItemShopWnd>),
    Row(23, "UIItemPurchaseWnd", 280, 120, kLeft, 300, kTop, 200, 0, "ITEMPURCHASEWNDINFO").Makes(50)
        .MadeBy(&New<UIItemPurchaseWnd>),
    Row(24, "UIItemSellWnd", 280, 120, kLeft, 300, kTop, 200, 0, "ITEMSELLWNDINFO").MadeBy(&New<UIItemSellWnd>),
    Row(25, "UIChooseSellBuyWnd", 280, 120, kCx, 185, kSy, 300).MadeBy(&New<UIChooseSellBuyWnd>),
    Row(26, "UIComboBoxWnd", 16, 16, kCx, 200, kSy, 300).MadeBy(&New<UIComboBoxWnd>),
    Row(27, "UIChatRoomMakeWnd", 280, 120, kCx, 185, kSy, 300).MadeBy(&New<UIChatRoomMakeWnd>),
    Row(28, "UIChatRoomWnd", 280, 120, kCx, 200, kSy, 300, 0, "CHATROOMWNDINFO").F(kRowLayoutOwnMsg)
        .MadeBy(&New<UIChatRoomWnd>),
    Row(29, "UIPasswordWnd", 176, 46, kCx, 200, kSy, 200).MadeBy(&New<UIPasswordWnd>),
    Row(30, "UIChatRoomChangeWnd", 280, 120, kCx, 185, kSy, 300).MadeBy(&New<UIChatRoomChangeWnd>),
    Row(31, "UIExchangeWnd", 560, 377, kCx, 100, kSy, 100).MadeBy(&New<UIExchangeWnd>),
    Row(32, "UIExchangeAcceptWnd", 280, 120, kCx, 200, kSy, 200, 0, "EXCHANGEACCEPTWNDINFO").MadeBy(&New<UIExchangeAcceptWnd>),
    Row(33, "UIItemStoreWnd", 280, 330, kCx, 200, kSy, 200, 0, "ITEMSTOREWNDINFO").MadeBy(&New<UIItemStoreWnd>),
    Row(34, "UIMessengerGroupWnd", 140, 155, kCx, 200, kSy, 200, 0, "MESSENGERGROUPWNDINFO")
        .F(kShow).Deletes(53, 68).MadeBy(&New<UIMessengerGroupWnd>),
    Row(35, "UIJoinPartyAcceptWnd", 280, 120, kCx, 200, kSy, 200).MadeBy(&New<UIJoinPartyAcceptWnd>),
    Row(36, "UIShortCutWnd", 280, 34, kCx, 200, kSy, 200, 0, "SHORTCUTWNDINFO").F(kSnap).MadeBy(&New<UIShortCutWnd>),
    Row(37, "UINewSkillListWnd", 560, 400, kCx, 50, kSy, 50, 0, "SKILLLISTWNDINFO").F(kShow).DeletesOnMake(49)
        .Deletes(46).MadeBy(&New<UINewSkillListWnd>),
    Row(38, "UITipOfTheDayWnd", 280, 180, kCx, 200, kSy, 120).MadeBy(&New<UITipOfTheDayWnd>),
    Row(39, "UIChooseWarpWnd", 280, 120, kCx, 200, kSy, 300).MadeBy(&New<UIChooseWarpWnd>),
    Row(40, "UIMerchantItemWnd", 280, 120, kCx, 200, kSy, 120, 0, "MERCHANTITEMWNDINFO").F(kShow).MadeBy(&New<UIMerchantItemWnd>),
    Row(41, "UIMerchantShopMakeWnd", 280, 220, kCx, 185, kSy, 200, 0, "MERCHANTSHOPMAKEWNDINFO").Makes(42)
        .Deletes(42).MadeBy(&NewMerchantShopMakeWnd),
    Row(42, "UIMerchantMirrorItemWnd", 280, 120, kCx, 0, kSy, 120, 0, "MERCHANTMIRRORITEMWNDINFO").MadeBy(&NewMerchantMirrorItemWnd),
    Row(43, "UIMerchantItemShopWnd", 280, 120, kLeft, 0, kTop, 200, 0, "MERCHANTITEMSHOPWNDINFO").MadeBy(&NewMerchantItemShopWnd),
    Row(44, "UIMerchantItemPurchaseWnd", 280, 120, kLeft, 300, kTop, 200, 0, "MERCHANTITEMPURCHASEWNDINFO").MadeBy(&NewMerchantItemPurchaseWnd),
    Row(45, "UIMerchantItemMyShopWnd", 280, 120, kLeft, 0, kTop, 200, 0, "MERCHANTITEMMYSHOPWNDINFO").MadeBy(&NewMerchantItemMyShopWnd),
    Row(46, "UISkillDescribeWnd", 280, 120, kCx, 185, kSy, 300, -120).MadeBy(&New<UISkillDescribeWnd>),
    Row(47, "UICardItemIllustWnd", 300, 417, kCx, 0, kSy, 0).MadeBy(&New<UICardItemIllustWnd>),
    Row(48, "UIQuitWnd", 280, 120, kCx, 185, kSy, 300).MadeBy(&New<UIQuitWnd>),
    Row(49, "UINotifyJobLevelUpWnd", 43, 43, kLeft, 0, kBottom, 43).MadeBy(&New<UINotifyJobLevelUpWnd>),
    Row(50, "UIItemParamChangeDisplayWnd", 280, 34, kCx, 185, kSy, 300, -34, "ITEMPARAMCHANGEDISPLAYWNDINFO")
        .MadeBy(&New<UIItemParamChangeDisplayWnd>),
    Row(51, "UICandidateWnd", 292, 34, kRight, 292, kBottom, 34).MadeBy(&New<UICandidateWnd>),
    Row(52, "UICompositionWnd", 34, 34, kLeft, 0, kTop, 0).MadeBy(&New<UICompositionWnd>),
    Row(53, "UIPartySettingWnd", 130, 180, kCx, 200, kSy, 120, 0, "PARTYSETTINGWNDINFO").DeletesOnMake(212)
        .MadeBy(&New<UIPartySettingWnd>),
    Row(55, "UISkillNameChangeWnd", 280, 48, kCx, 185, kCy, 180).MadeBy(&New<UISkillNameChangeWnd>),
    Row(56, "UINpcEditDialogWnd", 176, 46, kCx, 200, kSy, 200).MadeBy(&New<UINpcEditDialogWnd>),
    Row(57, "UIDetailLevelWnd", 260, 200, kCx, 200, kSy, 200, 0, "DETAILLEVELWNDINFO").MadeBy(&New<UIDetailLevelWnd>),
    Row(58, "UINotifyItemObtainWnd", 180, 32, kCx, 220, kTop, 51).MadeBy(&New<UINotifyItemObtainWnd>),
    Row(60, "UIGuildInfoManageWnd", 400, 317, kLeft, 0, kTop, 147).F(kRowStoreFirst)
        .MadeBy(&New<UIGuildInfoManageWnd>),
    Row(61, "UIGuildMemberManageWnd", 400, 317, kLeft, 0, kTop, 147).F(kRowStoreFirst)
        .MadeBy(&New<UIGuildMemberManageWnd>),
    Row(62, "UIGuildPositionManageWnd", 400, 317, kLeft, 0, kTop, 147).F(kRowStoreFirst)
        .MadeBy(&New<UIGuildPositionManageWnd>),
    Row(63, "UIGuildSkillWnd", 400, 317, kLeft, 0, kTop, 147).F(kRowStoreFirst)
        .MadeBy(&New<UIGuildSkillWnd>),
    Row(64, "UIGuildBanishedMemberWnd", 400, 317, kLeft, 0, kTop, 147).F(kRowStoreFirst)
        .MadeBy(&New<UIGuildBanishedMemberWnd>),
    Row(65, "UIGuildNoticeWnd", 400, 317, kLeft, 0, kTop, 147).F(kRowStoreFirst)
        .MadeBy(&New<UIGuildNoticeWnd>),
    Row(66, "UIGuildTotalInfoWnd", 400, 317, kLeft, 0, kTop, 147).F(kRowStoreFirst)
        .MadeBy(&New<UIGuildTotalInfoWnd>),
    Row(68, "UIFriendOptionWnd", 213, 90, kCx, 200, kSy, 120, 0, "FRIENDOPTIONWNDINFO").MadeBy(&New<UIFriendOptionWnd>),
    Row(70, "UIJoinGuildAcceptWnd", 280, 120, kCx, 200, kSy, 200).MadeBy(&New<UIJoinGuildAcceptWnd>),
    Row(72, "UIAllyGuildAcceptWnd", 280, 120, kCx, 200, kSy, 200).MadeBy(&New<UIAllyGuildAcceptWnd>),
    Row(73, "UIItemIdentifyWnd", 200, 200, kCx, 200, kSy, 200, 0, "ITEMIDENTIFYWNDINFO").MadeBy(&New<UIItemIdentifyWnd>),
    Row(74, "UIItemCompositionWnd", 200, 200, kCx, 200, kSy, 200, 0, "ITEMCOMPOSITIONWNDINFO").MadeBy(&New<UIItemCompositionWnd>),
    Row(75, "UIGuildLeaveReasonDescWnd", 280, 80, kCx, 200, kSy, 120).MadeBy(&New<UIGuildLeaveReasonDescWnd>),
    Row(76, "UIGuildBanReasonDescWnd", 280, 80, kCx, 200, kSy, 120).MadeBy(&New<UIGuildBanReasonDescWnd>),
    Row(77, "UIMonsterInfoWnd", 400, 200, kLeft, 0, kTop, 0).F(kNew).MadeBy(&New<UIMonsterInfoWnd>),
    Row(78, "UIIllustWnd", 4, 4, kCx, 200, kSy, 120).F(kRowFront).MadeBy(&New<UIIllustWnd>),
    Row(79, "UIMakeTargetListWnd", 280, 150, kCx, 185, kSy, 300, -60).F(kRowRemovedFalse).MadeBy(&New<UIMakeTargetListWnd>),
    Row(80, "UIMakeTargetProcessWnd", 280, 150, kCx, 185, kSy, 300, -60).F(kRowRemovedFalse).MadeBy(&New<UIMakeTargetProcessWnd>),
    Row(81, "UIMakeTargetResultWnd", 280, 120, kCx, 185, kSy, 300, -60).F(kRowRemovedFalse).MadeBy(&New<UIMakeTargetResultWnd>),
    Row(82, "UICombinedCardItemCollectionWnd", 280, 120, kCx, 185, kSy, 300, 0, "COMBINEDCARDITEMCOLLECTIONWNDINFO")
        .Deletes(272).MadeBy(&New<UICombinedCardItemCollectionWnd>),
    Row(84, "UITalkboxTrapInputWnd", 280, 120, kCx, 185, kSy, 300, -60).F(kNew)
        .MadeBy(&New<UITalkboxTrapInputWnd>),
    Row(85, "UIKeyStrokeWnd", 60, 18, kCx, 185, kSy, 300, -60).F(kRowRemovedFalse).MadeBy(&New<UIKeyStrokeWnd>),
    Row(86, "UIEmotionWnd", 375, 260, kCx, 185, kSy, 300, -60, "EMOTIONWNDINFO").MadeBy(&New<UIEmotionWnd>),
    Row(87, "UIEmotionListWnd", 246, 330, kCx, 185, kSy, 400, -60, "EMOTIONLISTWNDINFO").MadeBy(&New<UIEmotionListWnd>),
    Row(88, "UIPetInfoWnd", 280, 160, kCx, 185, kSy, 400, -60, "PETINFOWNDINFO").MadeBy(&New<UIPetInfoWnd>),
    Row(90, "UIPetEggListWnd", 200, 200, kCx, 200, kSy, 200).MadeBy(&New<UIPetEggListWnd>),
    Row(91, "UIPetTamingDeceiveWnd", 196, 256, kMidX, -98, kMidY, -128).MadeBy(&New<UIPetTamingDeceiveWnd>),
    Row(93, "UINoticeWnd", 600, 400, kCx, 33, kCy, 40).F(kNew).MadeBy(&New<UINoticeWnd>),
    Row(94, "UIMakingArrowListWnd", 200, 200, kCx, 200, kSy, 200).MadeBy(&New<UIMakingArrowListWnd>),
    Row(95, "UISelectCartWnd", 385, 98, kCx, 200, kSy, 200).MadeBy(&New<UISelectCartWnd>),
    Row(99, "UISpellListWnd", 200, 200, kCx, 200, kSy, 200).F(kRowReplace).MadeBy(&New<UISpellListWnd>),
    Row(100, "UINpcTextEditDialogWnd", 346, 46, kCx, 200, kSy, 200).MadeBy(&New<UINpcTextEditDialogWnd>),
    Row(101, "UIGraffiStrboxWnd", 280, 120, kCx, 185, kSy, 300, -60).F(kNew).MadeBy(&New<UIGraffiStrboxWnd>),
    Row(103, "UIProhibitListWnd", 500, 400, kCx, 100, kSy, 100).MadeBy(&New<UIProhibitListWnd>),
    Row(104, "UICoupleAcceptWnd", 280, 120, kCx, 200, kSy, 200).MadeBy(&New<UICoupleAcceptWnd>),
    Row(105, "UIBabyAcceptWnd", 280, 120, kCx, 200, kSy, 200).MadeBy(&New<UIBabyAcceptWnd>),
    Row(106, "UIBookWnd", 600, 420, kCx, 0, kSy, 0).MadeBy(&New<UIBookWnd>),
    Row(107, "UIItemRepairWnd", 280, 150, kCx, 185, kSy, 300, -60).F(kRowRemovedFalse).MadeBy(&New<UIItemRepairWnd>),
    Row(109, "UIJoinFriendAcceptWnd", 280, 120, kCx, 200, kSy, 200).MadeBy(&New<UIJoinFriendAcceptWnd>),
    Row(110, "UIBabyAcceptWnd2", 280, 120, kCx, 200, kSy, 200).MadeBy(&New<UIBabyAcceptWnd2>),
    Row(111, "UIWeaponRefineWnd", 280, 150, kCx, 185, kSy, 300, -60).F(kRowRemovedFalse).MadeBy(&New<UIWeaponRefineWnd>),
    Row(112, "UICommandListWnd", 250, 200, kCx, 400, kSy, 200).MadeBy(&New<UICommandListWnd>),
    Row(113, "UIHomunInfoWnd", 280, 180, kCx, 185, kSy, 400, -60, "HOMUNINFOWNDINFO").MadeBy(&New<UIHomunInfoWnd>),
    Row(114, "UISkillListWnd", 280, 120, kCx, 200, kSy, 200, 0, "SKILLLIST2WNDINFO").F(kShow).K(1).MadeBy(&NewSkillListWnd),
    Row(115, "UIStorePasswordInputWnd", 308, 290, kCentreX, 0, kCentreY, 0)
        .MadeBy(&New<UIStorePasswordInputWnd>),
    Row(116, "UIAutoMessageWnd", 280, 48, kCx, 185, kCy, 180).MadeBy(&New<UIAutoMessageWnd>),
    Row(117, "UIMailListWnd", 300, 400, kCx, 100, kSy, 100).MadeBy(&New<UIMailListWnd>),
    Row(118, "UIMailViewWnd", 300, 400, kCx, 400, kSy, 100).MadeBy(&New<UIMailViewWnd>),
    Row(119, "UIOrbitPlaceAcceptWnd", 280, 120, kCx, 200, kSy, 200).MadeBy(&New<UIOrbitPlaceAcceptWnd>),
    Row(120, "UIAuctionWnd", 550, 300, kCx, 200, kSy, 100).MadeBy(&New<UIAuctionWnd>),
    Row(121, "UIAuctionMsgWnd", 236, 161, kCx, 300, kSy, 130).MadeBy(&New<UIAuctionMsgWnd>),
    Row(122, "UIImgMenuWnd", 16, 16, kCx, 200, kSy, 300).MadeBy(&New<UIImgMenuWnd>),
    Row(125, "UIMerInfoWnd", 280, 180, kCx, 185, kSy, 400, -60, "MERINFOWNDINFO").MadeBy(&New<UIMerInfoWnd>),
    Row(126, "UISkillListWnd", 280, 120, kCx, 200, kSy, 200, 0, "SKILLLIST2WNDINFO").F(kShow).K(2).MadeBy(&NewSkillListWnd),
    Row(127, "UISelCharForUServerWnd", 540, 400, kCentreX, 0, kCentreY, 0).F(kNew).MadeBy(&New<UISelCharForUServerWnd>),
    Row(128, "UIChangeNameWnd", 184, 105, kCx, 260, kCy, 180).MadeBy(&New<UIChangeNameWnd>),
    Row(129, "UIRebirthWnd", 280, 143, kCx, 185, kSy, 300).MadeBy(&New<UIRebirthWnd>),
    Row(130, "UISubChatHisWnd", 300, 95, kLeft, 0, kTop, 0, 0, "SUBCHATWNDST")
        .F(kRowHidden | kRowStoreFirst)
        .MadeBy(&New<UISubChatHisWnd>),
    Row(131, "UISubChatHisWnd", 300, 95, kLeft, 0, kTop, 0, 0, "SUBCHATWNDBT")
        .F(kRowHidden | kRowStoreFirst)
        .MadeBy(&New<UISubChatHisWnd>),
    Row(132, "UIBattleMsgOptionWnd", 280, 200, kCx, 400, kSy, 200).MadeBy(&New<UIBattleMsgOptionWnd>),
    Row(133, "UISubChatMiniWnd", 5, 5, kLeft, 0, kTop, 0).MadeBy(&New<UISubChatMiniWnd>),
    Row(134, "UIQuestWnd", 600, 422, kLeft, 0, kTop, 120, 0, "QUESTWNDINFO").F(kSnap | kShow).DeletesOnMake(143)
        .MadeBy(&New<UIQuestWnd>),
    Row(135, "UIQuestDetailWnd", 350, 375, kCx, 10, kSy, 50).MadeBy(&New<UIQuestDetailWnd>),
    Row(137, "UIMemorialDunWnd", 200, 150, kLeft, 0, kTop, 310).F(kRowCloseFirst).MadeBy(&New<UIMemorialDunWnd>),
    Row(138, "UIYourItemWnd", 280, 120, kCx, 200, kSy, 200).MadeBy(&New<UIYourItemWnd>),
    Row(139, "UIEquipWnd", 280, 167, kCx, 185, kSy, 300).F(kSnap).K(1).MadeBy(&New<UIEquipWnd>),
    Row(140, "UIQlMapWnd", kFull, kFull, kLeft, 0, kTop, 0).F(kRowBringFront).MadeBy(&New<UIQlMapWnd>),
    Row(143, "UINotifyQuestWnd", 43, 43, kRight, 43, kBottom, 43).MadeBy(&New<UINotifyQuestWnd>),
    Row(146, "UIItemStoreSubWnd", 140, 145, kCx, 200, kSy, 200, 0, "ITEMSTOREWNDINFO_0").MadeBy(&NewItemStoreSubWnd),
    Row(147, "UIItemStoreSubWnd", 140, 145, kCx, 200, kSy, 200, 0, "ITEMSTOREWNDINFO_1").MadeBy(&NewItemStoreSubWnd),
    Row(148, "UIItemStoreSubWnd", 140, 145, kCx, 200, kSy, 200, 0, "ITEMSTOREWNDINFO_2").MadeBy(&NewItemStoreSubWnd),
    Row(149, "UIItemStoreSubWnd", 140, 145, kCx, 200, kSy, 200, 0, "ITEMSTOREWNDINFO_3").MadeBy(&NewItemStoreSubWnd),
    Row(150, "UIItemStoreSubWnd", 140, 145, kCx, 200, kSy, 200, 0, "ITEMSTOREWNDINFO_4").MadeBy(&NewItemStoreSubWnd),
    Row(151, "UIItemStoreSubWnd", 140, 145, kCx, 200, kSy, 200, 0, "ITEMSTOREWNDINFO_5").MadeBy(&NewItemStoreSubWnd),
    Row(152, "UIItemStoreSubWnd", 140, 145, kCx, 200, kSy, 200, 0, "ITEMSTOREWNDINFO_6").MadeBy(&NewItemStoreSubWnd),
    Row(153, "UIItemStoreFindWnd", 140, 145, kCx, 200, kSy, 200, 0, "ITEMSTOREFINDWNDINFO").MadeBy(&New<UIItemStoreFindWnd>),
    Row(155, "UIEscOptionWnd", 280, 143, kCx, 185, kSy, 300).MadeBy(&New<UIEscOptionWnd>),
    Row(157, "UIEntryQueueWnd", 350, 350, kLeft, 0, kTop, 0, 0, "BATTLEFIELDWNDINFO"),
    Row(160, "UIItemShopWnd2", 280, 120, kLeft, 0, kTop, 200, 0, "ITEMSHOPWNDINFO").MadeBy(&New<UIItemShopWnd2>),
    Row(161, "UIItemSellWnd2", 280, 120, kLeft, 300, kTop, 200, 0, "ITEMSELLWNDINFO").MadeBy(&New<UIItemSellWnd2>),
    Row(163, "UIMixAcceptWnd", 280, 120, kCx, 200, kSy, 200).MadeBy(&New<UIMixAcceptWnd>),
    Row(164, "UISeekPartyWnd", 152, 199, kCx, 200, kSy, 200, 0, "BOOKINGWNDINFO").MadeBy(&New<UISeekPartyWnd>),
    Row(168, "UISeekPartyMBWnd", 360, 350, kCx, 200, kSy, 200, 0, "BOOKINGMBWNDINFO").F(kRowToggle)
        .MadeBy(&New<UISeekPartyMBWnd>),
    Row(169, "UISeekPartyListWnd", 550, 350, kCx, 200, kSy, 200, 0, "BOOKINGLISTWNDINFO").F(kRowToggle)
        .MadeBy(&New<UISeekPartyListWnd>),
    Row(170, "UIJobListWnd", 152, 199, kCx, 200, kSy, 200, 0, "BOOKINGMBCHECKWNDINFO").F(kNullOpen)
        .MadeBy(&New<UIJobListWnd>),
    Row(173, "UIPartyBookingHelpWnd", 320, 199, kCx, 200, kSy, 200).F(kNullOpen)
        .MadeBy(&New<UIPartyBookingHelpWnd>),
    Row(174, "UIMerchantShopMakeWnd", 330, 249, kCx, 185, kSy, 200, 0, "BUYINGSTOREMAKEWNDINFO").K(1).Makes(175)
        .Deletes(175).MadeBy(&NewMerchantShopMakeWnd),
    Row(175, "UIMerchantMirrorItemWnd", 280, 120, kCx, 0, kSy, 120, 0, "BUYINGSTOREMIRRORITEMWNDINFO").K(1).MadeBy(&NewMerchantMirrorItemWnd),
    Row(176, "UIMerchantItemMyShopWnd", 280, 120, kLeft, 0, kTop, 200, 0, "BUYINGSTOREITEMMYSHOPWNDINFO").K(1).MadeBy(&NewMerchantItemMyShopWnd),
    Row(177, "UIMerchantItemShopWnd", 350, 120, kLeft, 0, kTop, 200, 0, "BUYINGSTOREITEMSHOPWNDINFO").K(1).MadeBy(&NewMerchantItemShopWnd),
    Row(178, "UIMerchantItemPurchaseWnd", 280, 120, kLeft, 300, kTop, 200, 0, "BUYINGSTOREITEMSELLWNDINFO").K(1).MadeBy(&NewMerchantItemPurchaseWnd),
    Row(179, "UIMerchantMirrorItemWnd", 280, 120, kLeft, 300, kTop, 0, 0, "BUYINGSTOREMIRRORSELLLISTWNDINFO").K(2).MadeBy(&NewMerchantMirrorItemWnd),
    Row(184, "UInCashWnd", 640, 540, kCx, 0, kSy, 30, 0, "NCASHWNDINFO").F(kSnap).MadeBy(&New<UInCashWnd>),
    Row(186, "UISelectReplayDataWnd", 280, 311, kCx, 180, kCy, 80).F(kNew),
    Row(187, "UIReplayControlWnd", 197, 138, kRight, 197, kBottom, 138).F(kNullOpen),
    Row(190, "UInCash_CallWnd", 43, 43, kRight, 187, kTop, 16).MadeBy(&New<UInCash_CallWnd>),
    Row(196, "CUICollectionSystemWnd", 196, 256, kMidX, -98, kMidY, -128).MadeBy(&New<CUICollectionSystemWnd>),
    Row(198, "UIReplayRECControlWnd", 194, 34, kCx, 259, kCy, 230, 0, "REPLAYRECCONTROLWNDINFO").F(kNullOpen),
    Row(199, "UISecondPasswordInputWnd", 540, 365, kLeft, 0, kTop, 0)
        .MadeBy(&New<UISecondPasswordInputWnd>, &DealKeypad),
    Row(200, "UISecondPasswordEditWnd", 540, 365, kLeft, 0, kTop, 0)
        .MadeBy(&New<UISecondPasswordEditWnd>, &DealKeypad),
    Row(201, "UIMonsterDisplayWnd", 100, 150, kCx, 0, kSy, 0).MadeBy(&New<UIMonsterDisplayWnd>),
    Row(203, "UINavigationWnd", 360, 174, kLeft, 0, kTop, 0).F(kNullOpen).MadeBy(&New<UINavigationWnd>),
    Row(204, "UIQuestDisplay", 250, 400, kRight, 320, kTop, 150, 0, "QUESTDISPWNDINFO").F(kNullOpen | kRowGivesNull)
        .MadeBy(&New<UIQuestDisplay>),
    Row(205, "UINewQuestWnd", 600, 422, kLeft, 0, kTop, 120, 0, "QUESTWNDINFO").F(kSnap | kShow).DeletesOnMake(143),
    Row(206, "UInQuest_CallWnd", 43, 43, kRight, 187, kTop, 59).MadeBy(&New<UInQuest_CallWnd>),
    Row(212, "UIPartySettingWnd", 130, 220, kCx, 200, kSy, 120, 0, "PARTYSETTINGWNDINFO").DeletesOnMake(53)
        .MadeBy(&New<UIPartySettingWnd>),
    Row(213, "UIPartyInvitationToWnd", 150, 100, kCx, 200, kSy, 120).MadeBy(&New<UIPartyInvitationToWnd>),
    Row(214, "UIEntryQueueStandByWnd", 280, 120, kCentreX, 0, kCentreY, 0),
    Row(215, "UIEntryQueueRequestWnd", 280, 120, kCentreX, 0, kCentreY, 0),
    Row(216, "UIEntryQueueHelpWnd", 100, 100, kLeft, 0, kTop, 0),
    Row(217, "UIGuildHelperWnd", 200, 100, kCx, 220, kCy, 120, 0, "GUILDHELPERWNDINFO").MadeBy(&New<UIGuildHelperWnd>),
    Row(218, "UICreateGuildWnd", 150, 100, kCx, 200, kCy, 120).MadeBy(&NewCreateGuildWnd),
    Row(219, "UIGuildTipWnd", 330, 230, kLeft, 0, kTop, 0).MadeBy(&New<UIGuildTipWnd>),
    Row(220, "UICreateGuildWnd", 150, 100, kCx, 200, kCy, 120).K(1).MadeBy(&NewCreateGuildWnd),
    Row(232, "CMergeItemWnd", 1, 1, kMidX, 0, kMidY, 0).MadeBy(&New<CMergeItemWnd>),
    Row(234, "UINavigationHelpWnd", 310, 200, kLeft, 100, kTop, 100).F(kNullOpen).MadeBy(&New<UINavigationHelpWnd>),
    Row(235, "UIMerchantItemPurchaseMSGWnd", 300, 150, kCentreX, 0, kCentreY, 0).F(kRowReplace).MadeBy(&New<UIMerchantItemPurchaseMSGWnd>),
    Row(256, "UIItemCollection_CoparisonWnd", 280, 120, kLeft, 0, kTop, 0).F(kRowLayoutNoRecord)
        .MadeBy(&New<UIItemCollection_CoparisonWnd>),
    Row(272, "UICombinedCardItemCollection_CoparisonWnd", 280, 120, kCx, 185, kSy, 300, 0,
        "COMBINEDCARDITEMCOLLECTIONWNDINFO").MadeBy(&New<UICombinedCardItemCollection_CoparisonWnd>),
};
// clang-format on

}  // namespace

namespace {

// The rows as the factory uses them: the table with the makers registered from above.
std::span<UIWindowRow> Rows() {
    // A writable copy is needed because SetWindowMaker changes rows while kFactoryRows is
    // constant. Its length comes from the table, so adding a row needs no change here. Being
    // static, it keeps its address for the whole run, and the row pointers handed out by FindRow
    // and FindWindowRow stay good across later calls.
    static UIWindowRow rows[std::size(kFactoryRows)] = {};
    // The comma expression does the copy and then yields true to initialise the flag, so the copy
    // runs on the first call and is skipped on all later ones. Copying on every call would wipe
    // out the makers registered since. The language also guarantees that a static local is
    // initialised once even if several threads arrive together. Doing it on first use means the
    // rows are ready whoever asks first, including registration at start-up.
    static const bool copied = (std::copy(std::begin(kFactoryRows), std::end(kFactoryRows), rows), true);
    (void)copied;
    // The span points at the static array itself, so a change made through it is seen by every
    // later lookup.
    return rows;
}

// Finds a row whether or not it has a maker, and lets the caller change it. That is what
// SetWindowMaker needs; code that wants to make or delete a window goes through FindWindowRow,
// which holds back rows without a maker.
UIWindowRow* FindRow(int id) {
    const std::span<UIWindowRow> rows = Rows();
    // The binary search works only while the table's ids rise without repeats. A new row must go
    // in at its number's place, not at the end: put out of order, it could be missed, and so could
    // its neighbours, with nothing reported but a null. Gaps in the numbering do no harm.
    const auto it = std::lower_bound(rows.begin(), rows.end(), id,
                                     [](const UIWindowRow& row, int wanted) { return row.id < wanted; });
    // The search stops at the first id not below the wanted one, so the match still has to be
    // checked, and the end must be ruled out before the row is read. Asking for 54 stops at row 55
    // and gives null; asking for -1 stops at row 0 and gives null; asking for 300 runs past row
    // 272 to the end and gives null.
    return it != rows.end() && it->id == id ? &*it : nullptr;
}

}  // namespace

// Gives every row in id order, including those that have no maker yet, so a caller that means to
// use make has to test it first. This is a read-only view of the live rows, not a snapshot: makers
// registered later, or taken away by ResetWindowMakers, show through a span obtained earlier.
std::span<const UIWindowRow> WindowRows() { return Rows(); }

// The lookup the factory works with. MakeWindow, DeleteWindow and ReopenSavedWindows all use it,
// and MakeRowWindow calls the row's maker without a test on the strength of it. Null has two
// meanings that callers cannot tell apart: the id has no row, or its row has no maker yet.
const UIWindowRow* FindWindowRow(int id) {
    const UIWindowRow* row = FindRow(id);
    // In the table, rows 157, 186, 187, 198, 205, 214, 215 and 216 have no maker. For example, 205
    // gives null here and MakeWindow(205) makes nothing; once SetWindowMaker(205, ...) has
    // succeeded, the same call returns the row, with the size, place, flags and companions written
    // in the table.
    return row && row->make ? row : nullptr;
}

// Puts whole rows back, so both the maker and the placed step return to what the table says, and
// rows that had their maker registered from above are refused again until that is repeated. Row
// pointers stay valid, since the same storage is overwritten. Open windows are not touched, but
// DeleteWindow finds them through FindWindowRow: a window whose row has lost its maker cannot be
// closed by id until the maker is back, so close such windows first.
void ResetWindowMakers() { std::copy(std::begin(kFactoryRows), std::end(kFactoryRows), Rows().begin()); }

// Attaches a class from above to a row that already exists; it cannot add an id. The rest of the
// row, such as size, place, record, flags and companions, stays as the table has it. A row that
// already has a maker is simply overwritten, so the last registration counts. Windows already open
// keep the object they have, and the new maker is used the next time one is made.
bool SetWindowMaker(int id, UIWindowMaker make, UIWindowPlacedStep placed) {
    // FindRow is used and not FindWindowRow, because the latter hides the very rows that are
    // waiting for a maker.
    UIWindowRow* row = FindRow(id);
    // An unknown id or a null maker changes nothing and returns false, so the result tells
    // start-up code whether the registration took hold. It also means a maker cannot be removed by
    // passing null; ResetWindowMakers is the way back to the table's state.
    if (!row || !make) return false;
    row->make = make;
    // The placed step is replaced together with the maker and may be null, since MakeRowWindow
    // tests it before calling. Nothing of the old step is kept: registering a new maker for row
    // 199 with a null step would also drop DealKeypad, and the keypad would no longer be built
    // when the window is made. Pass the step again if it is still wanted.
    row->placed = placed;
    return true;
}
