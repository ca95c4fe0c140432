/*
 * Builds a throwaway certificate authority with OpenSSL and signs server certificates with it. The
 * constructor makes the CA key and certificate, signs the certificate with its own key and writes
 * it out. IssueServer later borrows that key and certificate to sign a new key pair for each call.
 * Both paths go through the same helpers and must keep their order: public key and names first,
 * then extensions, then the signature, which covers them all.
 */
#include "tests/support/TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <cstdio>

namespace TestSupport {

namespace {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
    void operator()(X509* cert) const { X509_free(cert); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;
using CertPtr = std::unique_ptr<X509, CertFree>;

// Shared by all instances in the process, so two certificates don't get the same serial number;
// atomic in case tests issue them from several threads.
std::atomic<long> g_Serial{1};

// The context lets OpenSSL work out values from the certificates: "hash" comes from the subject's
// public key, and "keyid:always" copies the issuer's key identifier. The CA therefore needs its
// own identifier before it issues anything.
bool AddExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    if (extension == nullptr) {
        return false;
    }
    bool ok = X509_add_ext(cert, extension, -1) == 1;
    // X509_add_ext stores a copy, so the extension is freed here whether or not adding it worked.
    X509_EXTENSION_free(extension);
    return ok;
}

// A certificate for the key with the subject's common name, valid from an hour ago for a day;
// self-signed when there is no issuer.
CertPtr MakeCertificate(EVP_PKEY* key, const std::string& commonName) {
    CertPtr cert(X509_new());
    if (!cert) {
        return nullptr;
    }
    // The field counts from zero, so 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), g_Serial++);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    return cert;
}

// Writes the certificate when there is one, else the private key without a passphrase.
bool WritePem(const std::string& path, X509* cert, EVP_PKEY* key) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    bool ok = cert != nullptr ? PEM_write_X509(file, cert) == 1
                              : PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    // Closing comes first in the condition, so the file is closed even after a failed write, and
    // an error while flushing counts as failure.
    return std::fclose(file) == 0 && ok;
}

std::string SubjectAltNames(const std::vector<std::string>& hosts) {
    std::string names;
    for (const std::string& host : hosts) {
        bool isAddress = !host.empty() && host.find_first_not_of("0123456789.:") == std::string::npos;
        if (!names.empty()) {
            names += ',';
        }
        names += isAddress ? "IP:" : "DNS:";
        names += host;
    }
    return names;
}

}  // namespace

struct TestCertificates::Keys {
    KeyPtr caKey;
    CertPtr caCert;
};

TestCertificates::TestCertificates(std::filesystem::path folder, std::string name)
    : m_Folder(std::move(folder)), m_Keys(std::make_unique<Keys>()) {
    std::error_code error;
    std::filesystem::create_directories(m_Folder, error);
    m_CaPath = (m_Folder / (name + "-ca.pem")).string();
    m_Keys->caKey.reset(EVP_EC_gen("P-256"));
    if (!m_Keys->caKey) {
        return;
    }
    m_Keys->caCert = MakeCertificate(m_Keys->caKey.get(), name + " test CA");
    X509* ca = m_Keys->caCert.get();
    if (ca == nullptr) {
        return;
    }
    X509_set_issuer_name(ca, X509_get_subject_name(ca));
    // The chain stops at the first failure, and m_Valid becomes true only once the signed
    // certificate is on disk.
    m_Valid = AddExtension(ca, ca, NID_basic_constraints, "critical,CA:TRUE") &&
              AddExtension(ca, ca, NID_key_usage, "critical,keyCertSign,cRLSign") &&
              AddExtension(ca, ca, NID_subject_key_identifier, "hash") &&
              X509_sign(ca, m_Keys->caKey.get(), EVP_sha256()) > 0 && WritePem(m_CaPath, ca, nullptr);
}

// Defaulted here, where Keys is a complete type; unique_ptr could not delete it from the header.
TestCertificates::~TestCertificates() = default;

std::optional<TestCertificates::ServerFiles> TestCertificates::IssueServer(
    const std::string& fileName, const std::vector<std::string>& hosts) const {
    if (!m_Valid) {
        return std::nullopt;
    }
    KeyPtr key(EVP_EC_gen("P-256"));
    if (!key) {
        return std::nullopt;
    }
    CertPtr cert = MakeCertificate(key.get(), hosts.empty() ? "server" : hosts.front());
    X509* ca = m_Keys->caCert.get();
    if (!cert) {
        return std::nullopt;
    }
    X509_set_issuer_name(cert.get(), X509_get_subject_name(ca));
    ServerFiles files{(m_Folder / (fileName + ".pem")).string(),
                      (m_Folder / (fileName + "-key.pem")).string()};
    bool ok = AddExtension(cert.get(), ca, NID_basic_constraints, "critical,CA:FALSE") &&
              AddExtension(cert.get(), ca, NID_key_usage, "critical,digitalSignature") &&
              AddExtension(cert.get(), ca, NID_ext_key_usage, "serverAuth") &&
              AddExtension(cert.get(), ca, NID_subject_key_identifier, "hash") &&
              AddExtension(cert.get(), ca, NID_authority_key_identifier, "keyid:always") &&
              AddExtension(cert.get(), ca, NID_subject_alt_name, SubjectAltNames(hosts)) &&
              X509_sign(cert.get(), m_Keys->caKey.get(), EVP_sha256()) > 0 &&
              WritePem(files.certPath, cert.get(), nullptr) && WritePem(files.keyPath, nullptr, key.get());
    if (!ok) {
        return std::nullopt;
    }
    return files;
}

}  // namespace TestSupport
