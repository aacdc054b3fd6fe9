# Makes the named device show the picture that our local server hands out at
# http://<address>:<port>/<token>.
# Arguments: friendly name, local IPv4 address, port, token.
import sys

if len(sys.argv) != 5:
    print("usage: chromecast_cast.py NAME ADDRESS PORT TOKEN", file=sys.stderr)
    sys.exit(2)

try:
    import pychromecast
except ImportError:
    print("pychromecast is not installed", file=sys.stderr)
    sys.exit(2)

name, address, port, token = sys.argv[1:5]

casts, browser = pychromecast.get_listed_chromecasts(friendly_names=[name])
if not casts:
    print("device not found:", name, file=sys.stderr)
    pychromecast.discovery.stop_discovery(browser)
    sys.exit(1)

cast = casts[0]
cast.wait()
controller = cast.media_controller
controller.play_media("http://%s:%s/%s" % (address, port, token), "image/jpg")
controller.block_until_active()

pychromecast.discovery.stop_discovery(browser)
