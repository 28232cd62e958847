"""The rewarded-video service of the game scene: the ad unit id, the service and its overlay."""
from layout import comp, obj

# The local SDK accepts any id that is not empty.
REWARDED_UNIT_ID = "moodcut-rewarded-local-1"


def ads_objects():
    return [
        obj("AdsConfig", [comp("AdsInitialize", _rewardedId=REWARDED_UNIT_ID)]),
        obj("Ads", [comp("AdsRewarded")]),
    ]
