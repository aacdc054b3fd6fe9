# Ends the casting on the named device.
# Arguments: friendly name, local IPv4 address, port.
import sys

if len(sys.argv) != 4:
    print("usage: chromecast_disconnect.py NAME ADDRESS PORT", file=sys.stderr)
    sys.exit(2)

try:
    import pychromecast
except ImportError:
    print("pychromecast is not installed", file=sys.stderr)
    sys.exit(2)

name = sys.argv[1]

casts, browser = pychromecast.get_listed_chromecasts(friendly_names=[name])
if casts:
    cast = casts[0]
    cast.wait()
    cast.quit_app()
else:
    print("device not found:", name, file=sys.stderr)

pychromecast.discovery.stop_discovery(browser)
