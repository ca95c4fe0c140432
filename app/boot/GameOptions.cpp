/*
 * Describes the command-line settings as a list built anew at each call; nothing is parsed or
 * applied here. Setting names come from constants of the classes concerned, so a name changed
 * there changes here as well. Flag entries are switches, while Text entries also carry the
 * placeholder shown for their value.
 */
#include "app/boot/GameOptions.h"

#include <string>

#include "framework/core/crypto/SConfig.h"
#include "framework/core/crypto/StringHelper.h"
#include "framework/core/crypto/XORHelper.h"
#include "framework/core/kernel/GameSystem.h"
#include "framework/core/persistence/SaveFile.h"
#include "framework/devtools/DevFont.h"
#include "framework/devtools/DevSwitch.h"
#include "framework/devtools/WebRequestPutManager_Demo.h"
#include "framework/loading/AESCenter.h"
#include "framework/loading/NetUrlDefine.h"
#include "game/jigsaw/core/PelkoUtil.h"

namespace KavoFramWork {

std::vector<Engine::CommandOption> GameOptions::List() {
    using Engine::CommandOption;
    using KavoFramWork::NetUrlDefine;
    // Shared start of the help texts for keys, with the joining space at its end: key + "the save
    // files" reads "the built-in key of the save files".
    const std::string key = "the built-in key of ";
    // Help texts with a default start from a std::string because two character pointers cannot be
    // added. The defaults of the hosts and the upload demo come from constants and follow them;
    // the font's default is written out in its text and has to be changed by hand.
    return {
        CommandOption::Flag(KavoFramWork::GameSystem::kKeepLogSetting,
                            "keeps the engine log on when the game system starts"),
        CommandOption::Text(
            NetUrlDefine::kApiHostSetting, "HOST:PORT",
            std::string("the content server (default ") + NetUrlDefine::kDefaultApiHost + ")"),
        CommandOption::Text(NetUrlDefine::kCdnBaseSetting, "HOST:PORT",
                            std::string("the CDN (default ") + NetUrlDefine::kDefaultCdnBase + ")"),
        CommandOption::Text(KavoFramWork::SaveFile::kKeySetting, "KEY", key + "the save files"),
        CommandOption::Text(KavoFramWork::SConfig::kPasswordSetting, "KEY", key + "the security data"),
        CommandOption::Text(KavoFramWork::StringHelper::kKeySetting, "KEY",
                            key + "the scrambled names (hex)"),
        CommandOption::Text(KavoFramWork::XORHelper::kKeySetting, "KEY",
                            key + "the picture-data files (hex)"),
        CommandOption::Text(KavoFramWork::AESCenter::kKeySetting, "KEY", key + "the content replies"),
        CommandOption::Flag(KavoFramWork::DevSwitch::kSetting,
                            "the developer switch: F12 opens the developer console (off by default)"),
        CommandOption::Text(KavoFramWork::DevFont::kSetting, "FILE",
                            "the font of the developer windows (default: WenQuanYi Micro Hei)"),
        CommandOption::Text(KavoFramWork::WebRequestPutManager_Demo::kAddressSetting, "HOST:PORT",
                            std::string("where the upload demo sends (default ") +
                                KavoFramWork::WebRequestPutManager_Demo::kDefaultAddress + ")"),
        CommandOption::Text(KestinGame::Pelko::PelkoUtil::kRecordKeySetting, "KEY",
                            key + "the puzzle records (hex)"),
    };
}

}  // namespace KavoFramWork
