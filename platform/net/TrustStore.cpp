/*
 * Builds one PEM text from the system bundle and an extra CA file and keeps it in a static string.
 * That string is the whole state: empty means no extra CA. SetExtraCaFile replaces it only after
 * the new file has been read and found to hold a certificate.
 */
#include "net/TrustStore.h"

#include "engine/Debug.h"

#include <curl/curl.h>
#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <fstream>
#include <sstream>

namespace net {

namespace {

std::string& Combined() {
    static std::string pem;
    return pem;
}

bool ReadFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// Counts by parsing, and stops at the first read that yields no certificate.
int CountCertificates(const std::string& pem) {
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    int count = 0;
    while (X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
        X509_free(cert);
        ++count;
    }
    BIO_free(bio);
    return count;
}

std::string SystemBundlePath() {
    CURL* easy = curl_easy_init();
    char* path = nullptr;
    std::string result;
    // The path is owned by libcurl, so it is copied into result before the handle is cleaned up.
    if (easy && curl_easy_getinfo(easy, CURLINFO_CAINFO, &path) == CURLE_OK && path) result = path;
    if (easy) curl_easy_cleanup(easy);
    return result;
}

} // namespace

bool TrustStore::SetExtraCaFile(const std::filesystem::path& pemFile) {
    std::string extra;
    if (!ReadFile(pemFile, extra)) {
        engine::Debug::LogError("[net] Can't read the CA file " + pemFile.string());
        return false;
    }
    if (CountCertificates(extra) == 0) {
        engine::Debug::LogError("[net] No certificate in the CA file " + pemFile.string());
        return false;
    }
    std::string system;
    std::string systemPath = SystemBundlePath();
    if (!systemPath.empty() && !ReadFile(systemPath, system)) {
        engine::Debug::LogWarning("[net] Can't read the system CA bundle " + systemPath);
    }
    // The newline keeps the first line of the extra file apart from a system bundle that does not
    // end in one. Assigning drops any extra CA set earlier.
    Combined() = system + "\n" + extra;
    return true;
}

void TrustStore::ClearExtraCa() { Combined().clear(); }
bool TrustStore::hasExtraCa() { return !Combined().empty(); }
const std::string& TrustStore::combinedPem() { return Combined(); }

} // namespace net
