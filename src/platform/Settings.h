#pragma once

#include <filesystem>
#include <string>

#include <boost/describe.hpp>

namespace velmora {

/// The addresses and ids that differ from one installation to the next. `content/settings.json` has the defaults.
struct Settings {
    /// The back end: https addresses, or "local:" ones that this machine answers.
    std::string serverTimeUrl;
    std::string uploadUrl;
    std::string mailListUrl;
    std::string mailRemovalUrl;

    std::string termsOfUseUrl;
    std::string privacyPolicyUrl;
    std::string supportUrl;
    std::string appMarketUrl;

    std::string interstitialAdUnitId;

    /// An https address, or a file; a relative one is looked for among the assets.
    std::string remoteConfigSource;
    /// A relative folder lies in the data directory.
    std::string cloudFolder;

    /// Takes the keys that the JSON file has and keeps the others. Throws on an unknown key, a value that is no text,
    /// or an address of the back end or of the configuration that would be sent in the clear.
    void Override(const std::filesystem::path& file);

    BOOST_DESCRIBE_CLASS(Settings, (),
                         (serverTimeUrl, uploadUrl, mailListUrl, mailRemovalUrl, termsOfUseUrl, privacyPolicyUrl,
                          supportUrl, appMarketUrl, interstitialAdUnitId, remoteConfigSource, cloudFolder),
                         (), ())
};

} // namespace velmora
