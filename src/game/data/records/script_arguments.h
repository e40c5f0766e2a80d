// The arguments of the cloud scripts, as the game sends them and the service reads them.
#pragma once

#include <string>
#include <vector>

#include "platform/core/json.h"

namespace Tessarine::Game {

// One car's equipped looks, sent with customisation purchases and race registrations.
struct UpdatedCustom {
    std::string ID;
    int Decal = 0;
    int Rim = 0;
    int Lighting = 0;
    int Smoke = 0;
    JSON_RECORD(ID, Decal, Rim, Lighting, Smoke)
};

struct UpgradeArguments {
    std::string whichCar;
    std::string whichUpgrade;  // an upgrade's name
    bool payGold = false;
    JSON_RECORD(whichCar, whichUpgrade, payGold)
};

struct UnlockArguments {
    std::string whichCar;
    bool payHard = false;
    JSON_RECORD(whichCar, payHard)
};

struct CustomisationArguments {
    std::string whichCar;
    std::string whichCustom;
    int whichVariant = 0;
    std::vector<UpdatedCustom> m_updatedCustom;
    JSON_RECORD(whichCar, whichCustom, whichVariant, m_updatedCustom)
};

struct ItemArguments {
    std::string item;
    JSON_RECORD(item)
};

// The service takes a missing crate as no crate, and opens one unless told otherwise.
struct CrateArguments {
    int whichCrate = -1;
    bool buy = false;
    bool onlyOpenOne = true;
    JSON_RECORD(whichCrate, buy, onlyOpenOne)
};

struct RegisterArguments {
    std::string m_type;
    std::string m_whichCar;
    int m_fastTravel = 0;
    std::vector<UpdatedCustom> m_updatedCustom;
    JSON_RECORD(m_type, m_whichCar, m_fastTravel, m_updatedCustom)
};

// Profile scripts.

struct CreateArguments {
    std::string username;
    int offsetHours = 0;
    double offlineDistance = 0.0;  // feet
    std::vector<std::string> localOnBoardings;
    JSON_RECORD(username, offsetHours, offlineDistance, localOnBoardings)
};

// An achievement to claim, or the anonymous profile to merge.
struct IdArguments {
    std::string ID;
    JSON_RECORD(ID)
};

struct NameArguments {
    std::string name;
    JSON_RECORD(name)
};

struct FacebookArguments {
    std::string mMyFacebookId;
    std::vector<std::string> mFriendIds;
    JSON_RECORD(mMyFacebookId, mFriendIds)
};

struct PurchaseArguments {
    std::string productId;
    std::string transactionId;  // the store's, unique per purchase
    JSON_RECORD(productId, transactionId)
};

struct OutOfDateCallbackData {
    bool isOutOfDate = false;
    JSON_RECORD(isOutOfDate)
};

// Claim scripts.

struct TaskArguments {
    std::string taskID;
    JSON_RECORD(taskID)
};

struct OneOffArguments {
    std::string m_type;
    JSON_RECORD(m_type)
};

struct OfferwallArguments {
    int tokensNow = 0;
    int checkSum = 0;
    JSON_RECORD(tokensNow, checkSum)
};

}  // namespace Tessarine::Game
