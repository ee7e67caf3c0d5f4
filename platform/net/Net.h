#pragma once
// platform/net: HTTP(S) on libcurl for the engine.
//
// - WebRequest: one request (GET, POST, PUT, DELETE, HEAD; raw, JSON or multipart form body;
//   download to memory or a file; progress; result kind, status, headers, error text). Sent from the
//   frame loop with SendWebRequest (awaitable, or poll isDone each frame), aborted when destroyed.
// - SyncClient: the same request, sent blocking (tools, editor-time imports).
// - TrustStore: the system CA store plus an optional extra CA file; peer and host always verified.
// - CertificateHandler: may refuse a verified server certificate (key pinning); CertificateKey
//   reads the key to pin.
// - Secrets: text forms mask the Authorization header and bearer tokens.
// - Resend: send again after connection errors (bounded attempts); URL component escaping.
#include "net/CertificateHandler.h"
#include "net/CertificateKey.h"
#include "net/MultipartForm.h"
#include "net/Resend.h"
#include "net/Secrets.h"
#include "net/SyncClient.h"
#include "net/TrustStore.h"
#include "net/WebRequest.h"
