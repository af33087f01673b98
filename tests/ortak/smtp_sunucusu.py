#!/usr/bin/python3
"""A real SMTP server on loopback for the e-mail tests (aiosmtpd).

Every accepted message is stored as <n>.eml with its envelope in <n>.json;
every authentication attempt is appended to auth.jsonl. Prints "HAZIR <port>"
once it listens.

Modes: starttls (STARTTLS required before AUTH), implicit (TLS from the first
byte), plain (no TLS at all; AUTH still offered, so a careless client would
send its password in the clear).
"""
import argparse
import asyncio
import email
import email.policy
import hashlib
import json
import logging
import os
import ssl
import sys
import time
import warnings

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def summary(envelope):
    """The message as a mail client reads it: decoded headers and parts."""
    raw = envelope.original_content
    msg = email.message_from_bytes(raw, policy=email.policy.default)
    head = raw.split(b"\r\n\r\n", 1)[0].decode("ascii", "replace")
    parts = []
    for part in msg.walk():
        if part.is_multipart():
            continue
        payload = part.get_payload(decode=True) or b""
        entry = {"type": part.get_content_type(),
                 "charset": part.get_content_charset(),
                 "encoding": part.get("Content-Transfer-Encoding"),
                 "filename": part.get_filename(),
                 "size": len(payload),
                 "sha256": hashlib.sha256(payload).hexdigest()}
        if part.get_content_maintype() == "text" and not part.get_filename():
            entry["text"] = part.get_content()
        parts.append(entry)
    return {"mail_from": envelope.mail_from, "rcpt_tos": envelope.rcpt_tos,
            "raw_head": head,
            "headers": {k: str(v) for k, v in msg.items()},
            "parts": parts}


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--mode", choices=["starttls", "implicit", "plain"], required=True)
    p.add_argument("--port", type=int, default=0)
    p.add_argument("--cert")
    p.add_argument("--key")
    p.add_argument("--user", required=True)
    p.add_argument("--password", required=True)
    p.add_argument("--out", required=True)
    p.add_argument("--raw-only", action="store_true")
    a = p.parse_args()
    # Refused handshakes and the plain mode's AUTH are what the tests provoke.
    logging.getLogger("mail.log").setLevel(logging.CRITICAL)
    warnings.simplefilter("ignore")

    os.makedirs(a.out, exist_ok=True)
    counter = {"n": 0}

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = False
        record = {"mechanism": mechanism}
        if isinstance(auth_data, LoginPassword):
            record["login"] = auth_data.login.decode("utf-8", "replace")
            record["password"] = auth_data.password.decode("utf-8", "replace")
            ok = auth_data.login.decode() == a.user and auth_data.password.decode() == a.password
        with open(os.path.join(a.out, "auth.jsonl"), "a") as f:
            f.write(json.dumps(record) + "\n")
        return AuthResult(success=ok, handled=False)

    class Handler:
        async def handle_DATA(self, server, session, envelope):
            counter["n"] += 1
            n = counter["n"]
            with open(os.path.join(a.out, "%d.eml" % n), "wb") as f:
                f.write(envelope.original_content)
            if a.raw_only:
                return "250 Message accepted for delivery"
            with open(os.path.join(a.out, "%d.json" % n), "w") as f:
                json.dump(summary(envelope), f, ensure_ascii=False)
            return "250 Message accepted for delivery"

    ctx = None
    if a.mode != "plain":
        ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        ctx.load_cert_chain(a.cert, a.key)

    def factory():
        return SMTP(Handler(), hostname="localhost",
                    tls_context=ctx if a.mode == "starttls" else None,
                    require_starttls=a.mode == "starttls",
                    authenticator=authenticator, auth_required=True,
                    # Implicit TLS is encrypted from the start, which aiosmtpd
                    # only knows of STARTTLS: let it offer AUTH there.
                    auth_require_tls=a.mode == "starttls",
                    data_size_limit=None, enable_SMTPUTF8=False)

    port = a.port
    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    server = None
    # A port just freed by an earlier case may still be held for a moment.
    for _ in range(50):
        try:
            server = loop.run_until_complete(loop.create_server(
                factory, host="127.0.0.1", port=port,
                ssl=ctx if a.mode == "implicit" else None))
            break
        except OSError as e:
            last = e
            time.sleep(0.1)
    if server is None:
        print("HATA", last, flush=True)
        sys.exit(2)
    print("HAZIR", server.sockets[0].getsockname()[1], flush=True)
    try:
        loop.run_forever()
    finally:
        server.close()


if __name__ == "__main__":
    main()
