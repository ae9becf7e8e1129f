// The practice as a SCORM 1.2 package: imsmanifest.xml at the root (one organisation, one
// item with the mastery score, one resource of scormtype "sco" pointing at the page), the
// program's page with the package's problems written into it, and the problem files
// themselves under problems/.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace transport {

// A problem file of the package: its name in problems/ and its bytes as read.
struct PackageProblem {
    std::string name;
    std::string text;
};

inline constexpr const char* PackagePageName = "transport.html";
inline constexpr const char* PackageProblemFolder = "problems/";
// Where the page holds the package's data: the template's place-holder, then the element the
// page's script reads.
inline constexpr const char* PackagePlace = "<!--TRANSPORT-PACKAGE-->";
inline constexpr const char* PackageElementId = "transport-package";

// Whether a file's name can stand in the package as it is: well-formed UTF-8 of letters (any
// script's, as IsLetter says), the digits 0-9 and . - _, not starting with a dot, at most 100
// bytes.
bool PackageNameIsPlain(const std::string& name);

std::string ScormManifest(const std::vector<PackageProblem>& problems, int pass);

// The page with the problems and the pass mark in its place-holder, as
// <script type="application/json" id="transport-package">{"pass":N,"problems":[{"name":..,
// "text":BASE64},...]}</script>; nullopt when the page has no place-holder.
std::optional<std::string> PackagedPage(const std::string& page, const std::vector<PackageProblem>& problems, int pass);

// The whole zip; nullopt when the page has no place-holder.
std::optional<std::string> ScormPackage(const std::string& page, const std::vector<PackageProblem>& problems, int pass);

}  // namespace transport
