#pragma once

#include <QByteArray>

// The check of an extension's signature, in the module lumento_module_signature: the
// cryptography library is needed only for an extension the user installed, never to
// start the program.
struct LMCSignatureModule {
    enum class Result { Accepted, Wrong, Unusable };
    // data signed with SHA-256 by the key of the PEM public key
    Result (*check)(const QByteArray &publicKeyPem, const QByteArray &data, const QByteArray &signature);
};
