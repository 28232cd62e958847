"""Rewarded videos in the game scene: the ad unit id, the service, its loading overlay, and the
Over screen's video button that multiplies the run's haul."""
from layout import SNOW, VIOLET, action, click_sound, comp, image, obj, rect, stretch, text

# The local SDK accepts any id that is not empty.
REWARDED_UNIT_ID = "moodcut-rewarded-local-1"
BUTTON = "sprites/ui/button.png"
# The same in every language: the video icon and the multiplier.
REWARD_LABEL = "<sprite=2> \u00d7{0}"


def ads_objects():
    return [
        obj("AdsConfig", [comp("AdsInitialize", _rewardedId=REWARDED_UNIT_ID)]),
        obj("Ads", [comp("AdsRewarded")]),
        # Over everything of the game while a video is on its way.
        obj("AdLoading", [comp("Canvas", sortOrder=90), stretch(), comp("AdLoadingCanvas", _root="AdLoading/Root")], [
            obj("Root", [stretch(), image(None, "#0B0F1CCC")], [
                obj("Dots", [rect((0.5, 0.5), (0, 0), (400, 200)), text("\u2022 \u2022 \u2022", 120, SNOW)]),
            ]),
        ]),
    ]


def reward_slot(slot_path):
    """The components and the button of the Over panel's reward slot at `slot_path`."""
    button_path = f"{slot_path}/RewardButton"
    button = obj("RewardButton", [
        rect((0.5, 0.5), (0, 0), (560, 150)), image(BUTTON, VIOLET, sliced=True), click_sound(),
        comp("Button", onClick=[action(button_path, "RewardedAdButton", "ShowRewarded")]),
        # Once the reward is in, the button is gone for the rest of this run's results.
        comp("RewardedAdButton", _onReward=[action(slot_path, "RewardOver", "GiveReward"),
                                            action(slot_path, "RewardedAdButtonVisibility", "SetVisibility", False)]),
        comp("ButtonScaler", isActive=True),
    ], [
        # RewardOver writes the label with the icon when it is created.
        obj("Caption", [stretch(), text("\u00d72", 84, SNOW)]),
    ], active=False)
    components = [
        comp("RewardedAdButtonVisibility", _button=button_path),
        comp("RewardOver", _buttonText=f"{button_path}/Caption", _rewardedText=REWARD_LABEL),
    ]
    return components, [button]
