#pragma once
// The update offer made at exit. It never downloads or runs a program: on Yes it opens the
// download page in the browser. Nothing raises; a page that cannot be opened is reported.
#include <string>

// Versions compare part by part: whole numbers by value ("14.10" after "14.9"), letters by
// alphabet ("14.3q" after "14.3p"); a version with a further part is the newer one.
bool isNewerVersion(const std::string& latest, const std::string& current);

// Offered only when the account's options hold "A" and LatestVersion is newer than ProgramVersion.
void OfferUpdate();

std::string updateOfferMessage(const std::string& current, const std::string& latest);
// The page the offer opens: the update site (setting "UpdateSite") and "/final/".
std::string updatePageAddress();
inline constexpr const char* kUpdateOfferTitle = "New Update Available";
inline constexpr const char* kUpdateMissingText = "Autoupdate is missing.  Press WebSupport/Updates.";
inline constexpr const char* kDefaultUpdateSite = "https://www.zarvostats.com";
