# A stand-in for the image service and for the endpoint that hands out its client id,
# over HTTPS on the loopback address. The first part of the path chooses how it
# answers ("/ok/3/image.xml", "/slow/appaccess/oauth2imgur.php"; "huge" sends 200 MB,
# "never" takes the upload and never answers, "trickle" answers over three seconds,
# "filelink", "httplink" and "nohost" return links that are no https address); every request is
# appended to the log as one JSON line. Prints its port once it listens.
#   lmc_uploadstandin.py CERT KEY LOG
import hashlib
import http.server
import json
import ssl
import sys
import time

cert, key, log = sys.argv[1:4]

CREDENTIALS = "client_id=standin-id-42\nclient_secret=standin-secret-42\n"
LINK = "https://i.example.org/standin.png"
HASH = "standinDeleteHash77"


def image_answer(success, link=LINK, deletehash=HASH):
    parts = ['<?xml version="1.0" encoding="utf-8"?>\n<data type="array" success="%s" status="200">' % success]
    if deletehash is not None:
        parts.append("<deletehash>%s</deletehash>" % deletehash)
    if link is not None:
        parts.append("<link>%s</link>" % link)
    parts.append("</data>")
    return "".join(parts)


class Handler(http.server.BaseHTTPRequestHandler):

    def log_message(self, *args):
        pass

    def setup(self):
        self.request.do_handshake()
        super().setup()

    def record(self, body):
        entry = {
            "method": self.command,
            "path": self.path,
            "authorization": self.headers.get("Authorization", ""),
            "referer": self.headers.get("Referer", ""),
            "contentType": self.headers.get("Content-Type", ""),
            "length": len(body),
            "sha256": hashlib.sha256(body).hexdigest(),
        }
        with open(log, "a") as f:
            f.write(json.dumps(entry) + "\n")

    def answer(self, status, text):
        data = text.encode("utf-8")
        try:
            self.send_response(status)
            self.send_header("Content-Type", "text/plain; charset=utf-8")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)
        except OSError:
            pass

    # 200 MB after `head`, without a length: the body ends when the connection does
    def huge(self, head):
        try:
            self.send_response(200)
            self.send_header("Content-Type", "text/plain; charset=utf-8")
            self.end_headers()
            self.wfile.write(head.encode("utf-8"))
            block = b"x" * (1024 * 1024)
            for _ in range(200):
                self.wfile.write(block)
        except OSError:
            pass
        self.close_connection = True

    # the answer in pieces a quarter of a second apart, about three seconds in all
    def trickle(self, text):
        data = text.encode("utf-8")
        try:
            self.send_response(200)
            self.send_header("Content-Type", "text/plain; charset=utf-8")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.flush()
            step = max(1, len(data) // 12 + 1)
            for i in range(0, len(data), step):
                time.sleep(0.25)
                self.wfile.write(data[i:i + step])
                self.wfile.flush()
        except OSError:
            pass

    def do_GET(self):
        self.record(b"")
        mode, _, rest = self.path.lstrip("/").partition("/")
        if rest != "appaccess/oauth2imgur.php":
            return self.answer(404, "")
        if mode == "huge":
            return self.huge(CREDENTIALS)
        if mode == "slow":
            time.sleep(3.5)
        if mode in ("ok", "slow"):
            return self.answer(200, CREDENTIALS)
        if mode == "crlf":
            return self.answer(200, CREDENTIALS.replace("\n", "\r\n"))
        if mode == "nosecret":
            return self.answer(200, "client_id=standin-id-42\n")
        return self.answer(500, "")

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        self.record(body)
        mode, _, rest = self.path.lstrip("/").partition("/")
        if rest != "3/image.xml":
            return self.answer(404, "")
        if mode == "hold":
            time.sleep(10)
        if mode == "never":
            # takes the upload and never answers; the connection stays open
            time.sleep(3600)
            return
        if mode == "huge":
            return self.huge(image_answer(1)[:-len("</data>")])
        if mode == "trickle":
            return self.trickle(image_answer(1))
        if mode == "filelink":
            return self.answer(200, image_answer(1, link="file:///etc/passwd"))
        if mode == "httplink":
            return self.answer(200, image_answer(1, link="http://i.example.org/standin.png"))
        if mode == "nohost":
            return self.answer(200, image_answer(1, link="https:standin.png"))
        if mode in ("ok", "hold"):
            return self.answer(200, image_answer(1))
        if mode == "entity":
            return self.answer(200, image_answer(1, link="https://i.example.org/a.png?x=1&amp;y=2"))
        if mode == "refuse":
            return self.answer(200, image_answer(0))
        if mode == "nohash":
            return self.answer(200, image_answer(1, deletehash=None))
        return self.answer(403, image_answer(0, link=None, deletehash=None))


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
# the handshake happens in the request's own thread: a client that refuses the
# certificate holds up no one
server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
print(server.server_address[1], flush=True)
server.serve_forever()
