/*
 * Checks problem file names and builds a SCORM zip in memory from a page, a list of problems and a
 * pass mark. ScormPackage drives the rest: PackagedPage writes the problems into the page,
 * ScormManifest lists the same files, and ZipWriter joins them. The pass mark goes into both
 * manifest and page, so both must get the same value. The builders take names as given and do not
 * call PackageNameIsPlain themselves.
 */
#include "exports/scorm_package.h"

#include <string_view>

#include "console/charset/utf8.h"
#include "exports/letters.h"
#include "exports/markup.h"
#include "exports/zip_writer.h"
#include "texts/catalogue.h"

namespace transport {

bool PackageNameIsPlain(const std::string& name) {
    // The limit counts bytes, not characters: a name of two-byte letters can have at most 50 of
    // them.
    if (name.empty() || name[0] == '.' || name.size() > 100) return false;
    for (std::string_view rest = name; !rest.empty();) {
        const Utf8Character c = DecodeUtf8(rest);
        rest.remove_prefix(c.length);
        // A slash, a space or a malformed byte ends the check here, so an accepted name cannot
        // lead into another folder.
        const bool plain = c.valid && (IsLetter(c.code) || (c.code >= '0' && c.code <= '9') || c.code == '.' ||
                                       c.code == '-' || c.code == '_');
        if (!plain) return false;
    }
    return true;
}

std::string ScormManifest(const std::vector<PackageProblem>& problems, int pass) {
    std::string files = std::string("      <file href=\"") + PackagePageName + "\"/>\n";
    for (const PackageProblem& problem : problems)
        files += "      <file href=\"" + XmlText(UrlPath(PackageProblemFolder + problem.name)) + "\"/>\n";
    const std::string title = XmlText(texts::Text(texts::Id::ScormPackageTitle));
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<manifest identifier=\"transport-practice\" version=\"1.0\"\n"
           "  xmlns=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\"\n"
           "  xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_rootv1p2\">\n"
           "  <metadata>\n    <schema>ADL SCORM</schema>\n    <schemaversion>1.2</schemaversion>\n  </metadata>\n"
           "  <organizations default=\"transport-organization\">\n"
           "    <organization identifier=\"transport-organization\">\n"
           "      <title>" + title + "</title>\n"
           "      <item identifier=\"transport-item\" identifierref=\"transport-resource\" isvisible=\"true\">\n"
           "        <title>" + title + "</title>\n"
           "        <adlcp:masteryscore>" + std::to_string(pass) + "</adlcp:masteryscore>\n"
           "      </item>\n    </organization>\n  </organizations>\n"
           "  <resources>\n"
           "    <resource identifier=\"transport-resource\" type=\"webcontent\" adlcp:scormtype=\"sco\" href=\"" +
           PackagePageName + "\">\n" + files + "    </resource>\n  </resources>\n</manifest>\n";
}

std::optional<std::string> PackagedPage(const std::string& page, const std::vector<PackageProblem>& problems, int pass) {
    const size_t at = page.find(PackagePlace);
    if (at == std::string::npos) return std::nullopt;
    std::string data = std::string("<script type=\"application/json\" id=\"") + PackageElementId + "\">{\"pass\":" +
                       std::to_string(pass) + ",\"problems\":[";
    // The comma goes before each problem but the first, so an empty list gives "problems":[].
    // Base64 keeps a problem's text from closing the script element or breaking the JSON string.
    for (size_t k = 0; k < problems.size(); ++k)
        data += std::string(k > 0 ? "," : "") + "{\"name\":" + JsonString(problems[k].name) +
                ",\"text\":\"" + Base64(problems[k].text) + "\"}";
    data += "]}</script>";
    // Only the first place-holder is replaced; the rest of the page follows unchanged.
    return page.substr(0, at) + data + page.substr(at + std::string_view(PackagePlace).size());
}

std::optional<std::string> ScormPackage(const std::string& page, const std::vector<PackageProblem>& problems, int pass) {
    const auto packaged = PackagedPage(page, problems, pass);
    if (!packaged) return std::nullopt;
    ZipWriter zip;
    zip.Add("imsmanifest.xml", ScormManifest(problems, pass));
    zip.Add(PackagePageName, *packaged);
    // Entries take the unencoded name, while the manifest's href holds its URL form.
    for (const PackageProblem& problem : problems) zip.Add(PackageProblemFolder + problem.name, problem.text);
    return zip.Finish();
}

}  // namespace transport
