#!/usr/bin/env python3
"""An HTTPS server for the tests: records every request and answers as scripted.

  https_sunucu.py CERT KEY LOG SCRIPT

Listens on 127.0.0.1 on a free port and prints "PORT <n>" once it listens.
Each request is appended to LOG as one JSON line (path, the client's port,
header lines, body in base64) before it is answered. SCRIPT is a JSON object: "yanitlar", a list of
[status, body], and "bekle", seconds to wait before each answer. The answer is
the entry whose index is the number of requests LOG held before this one; past
the end of the list the last entry answers again. The test empties LOG when it
writes a new SCRIPT.
"""
import base64
import http.server
import json
import os
import ssl
import sys
import time

CERT, KEY, LOG, SCRIPT = sys.argv[1:5]


class Isleyici(http.server.BaseHTTPRequestHandler):
    # Keeps a connection open for further requests, so a client that reuses
    # its connection shows in the recorded client ports.
    protocol_version = "HTTP/1.1"
    # Headers and body leave in separate writes: without this each answer
    # would wait for the client's delayed acknowledgement.
    disable_nagle_algorithm = True

    def do_POST(self):
        uzunluk = int(self.headers.get("Content-Length", "0"))
        govde = self.rfile.read(uzunluk)
        try:
            with open(LOG, "rb") as f:
                sira = sum(1 for _ in f)
        except FileNotFoundError:
            sira = 0
        with open(LOG, "a", encoding="utf-8") as f:
            f.write(json.dumps({
                "yol": self.path,
                "istemci_portu": self.client_address[1],
                "basliklar": [[k, v] for k, v in self.headers.items()],
                "govde": base64.b64encode(govde).decode("ascii"),
            }) + "\n")
            f.flush()
        try:
            with open(SCRIPT, encoding="utf-8") as f:
                ayar = json.load(f)
        except (FileNotFoundError, ValueError):
            ayar = {}
        senaryo = ayar.get("yanitlar", [])
        time.sleep(ayar.get("bekle", 0))
        durum, yanit = senaryo[min(sira, len(senaryo) - 1)] if senaryo else (200, "OK")
        veri = yanit.encode("utf-8")
        self.send_response(durum)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(veri)))
        self.end_headers()
        self.wfile.write(veri)

    def log_message(self, *args):
        pass


class Sunucu(http.server.HTTPServer):
    def handle_error(self, request, client_address):
        pass  # a client that refuses our certificate is expected in some tests


baglam = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
baglam.load_cert_chain(CERT, KEY)
sunucu = Sunucu(("127.0.0.1", 0), Isleyici)
sunucu.socket = baglam.wrap_socket(sunucu.socket, server_side=True)
print("PORT", sunucu.server_address[1], flush=True)
sunucu.serve_forever()
