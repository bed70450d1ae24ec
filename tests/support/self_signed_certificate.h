#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace engine {

/// A key and a certificate for "127.0.0.1" that the key signs itself, good for an hour: what a server shows that
/// nobody vouches for. Both are freed with it, so it must outlive the server that uses them.
class SelfSignedCertificate {
 public:
  SelfSignedCertificate() : key(EVP_EC_gen("P-256")), certificate(X509_new()) {
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, key, EVP_sha256());
  }
  ~SelfSignedCertificate() {
    X509_free(certificate);
    EVP_PKEY_free(key);
  }
  SelfSignedCertificate(const SelfSignedCertificate&) = delete;
  SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;

  EVP_PKEY* const key;
  X509* const certificate;
};

}  // namespace engine
