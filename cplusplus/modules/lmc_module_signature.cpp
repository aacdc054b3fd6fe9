/*
 * Checks a SHA-256 signature over a byte array against a public key in PEM form, using OpenSSL,
 * and offers that function to the program through a module table.
 */
#include "extensions/lmc_signaturemodule.h"
#include "other/lmc_modules.h"

#include <QDebug>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace {

using Result = LMCSignatureModule::Result;

Result checkSignature(const QByteArray &key, const QByteArray &data, const QByteArray &sig) {
    // The BIO reads the key's bytes in place, so key must outlive it.
    BIO *bio = BIO_new_mem_buf(key.constData(), int(key.size()));
    if(bio == nullptr)
        return Result::Unusable;
    EVP_PKEY *pkey = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if(pkey == nullptr) {
        qWarning() << "Failed to read public key";
        return Result::Unusable;
    }
    // Stays Unusable until the final step has run, so a caller can tell a key or set-up that
    // failed from a signature that does not match.
    Result result = Result::Unusable;
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    if(ctx != nullptr && EVP_DigestVerifyInit(ctx, nullptr, EVP_sha256(), nullptr, pkey) == 1 &&
       EVP_DigestVerifyUpdate(ctx, data.constData(), size_t(data.size())) == 1) {
        // only 1 accepts: 0 is a wrong signature, a negative value an error
        const int verified = EVP_DigestVerifyFinal(ctx, reinterpret_cast<const unsigned char *>(sig.constData()), size_t(sig.size()));
        result = verified == 1 ? Result::Accepted : Result::Wrong;
    }
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(pkey);
    return result;
}

const LMCSignatureModule signatureModule{&checkSignature};

} // namespace

LUMENTO_MODULE(signature, "lumento_module_signature", signatureModule)
