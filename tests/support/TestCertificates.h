#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TestSupport {

// A certificate authority made fresh for a test (an EC P-256 key and a self-signed certificate,
// valid for a day), and the server certificates it signs. Files are PEM, in the given folder.
class TestCertificates {
public:
    struct ServerFiles {
        std::string certPath;
        std::string keyPath;
    };

    // Makes the CA and writes its certificate as "<name>-ca.pem" in the folder.
    explicit TestCertificates(std::filesystem::path folder, std::string name = "test");
    // Frees the keys; the files stay.
    ~TestCertificates();
    TestCertificates(const TestCertificates&) = delete;
    TestCertificates& operator=(const TestCertificates&) = delete;

    // False when OpenSSL failed to make or write the CA.
    bool IsValid() const { return m_Valid; }
    // The CA certificate, for a client's CA bundle.
    const std::string& CaPath() const { return m_CaPath; }
    // Issues a server certificate for the hosts (IP addresses or DNS names), written as
    // "<fileName>.pem" and "<fileName>-key.pem"; nothing on failure.
    std::optional<ServerFiles> IssueServer(const std::string& fileName,
                                           const std::vector<std::string>& hosts) const;

private:
    struct Keys;

    std::filesystem::path m_Folder;
    std::unique_ptr<Keys> m_Keys;
    std::string m_CaPath;
    bool m_Valid = false;
};

}  // namespace TestSupport
