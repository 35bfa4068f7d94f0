#!/usr/bin/env python3
"""Serves more-games feeds whose one game shows a hostile picture, to measure
what the real program does with each:

    tools/feed_pictures/serve.py [PORT] [NAME=FILE ...]      # default 8765
    build/kelvaro --realtime --setting system_type=Android \\
        --setting more_games_server=http://127.0.0.1:8765/NAME/ ...

NAME is one of the pictures below, or one given as NAME=FILE; /NAME/moregames.html
lists one game whose picture is /pictures/NAME, and /COUNTxNAME/moregames.html
lists COUNT games that each show it."""
import http.server
import struct
import sys
import zlib


def png(w, h):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = zlib.compress((b"\0" + b"\0" * (4 * w)) * h, 9)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", rows) + chunk(b"IEND", b""))


def gif(screen, image):
    # One image of `image` pixels a side on a screen of `screen`: clear, one pixel, end.
    return (b"GIF89a" + struct.pack("<HH", screen, screen) + b"\x80\0\0" + b"\0\0\0\xff\xff\xff" +
            b"," + struct.pack("<HHHH", 0, 0, image, image) + b"\0\x02" + b"\x02\x44\x01\x00" + b";")


def svg(attributes, body='<rect width="1" height="1"/>'):
    return ('<svg xmlns="http://www.w3.org/2000/svg" %s>%s</svg>' % (attributes, body)).encode()


PICTURES = {
    "tall_svg": svg('width="1" height="2600"'),
    "huge_viewbox_svg": svg('viewBox="0 0 72 722000"'),
    "far_curves_svg": svg('viewBox="0 0 72 72"', '<path d="M0 0c%s"/>' % ("9e9 0 0 9e9 9e9 9e9 " * 20000)),
    "png_4096": png(4096, 4096),
    "gif_4000_on_16": gif(16, 4000),
    "png_300": png(300, 300),
    # The largest accepted.
    "png_1024": png(1024, 1024),
    "gif_1024": gif(1024, 1024),
}


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        parts = self.path.strip("/").split("/")
        port = self.server.server_address[1]
        count, _, name = parts[0].partition("x") if parts[0].split("x")[0].isdigit() else ("1", "", parts[0])
        if len(parts) == 2 and name in PICTURES and parts[1] == "moregames.html":
            game = ("<game><gameName>%s %%d</gameName><gameDescription>d</gameDescription>"
                    "<gameImage>http://127.0.0.1:%d/pictures/%s?%%d</gameImage><gameURL>https://store.test/</gameURL>"
                    "<gamePrice>Free</gamePrice></game>" % (name, port, name))
            body = ("<moreGames>" + "".join(game % (i, i) for i in range(int(count))) + "</moreGames>").encode()
        elif len(parts) == 2 and parts[0] == "pictures" and parts[1].split("?")[0] in PICTURES:
            body = PICTURES[parts[1].split("?")[0]]
        else:
            self.send_error(404)
            return
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


if __name__ == "__main__":
    port = int(sys.argv[1]) if len(sys.argv) > 1 else 8765
    for arg in sys.argv[2:]:
        name, path = arg.split("=", 1)
        with open(path, "rb") as f:
            PICTURES[name] = f.read()
    http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler).serve_forever()
