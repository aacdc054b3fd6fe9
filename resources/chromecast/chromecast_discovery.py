# Lists the cast devices on the local network: per device its friendly name on one
# line and its address on the next, or the single line "x" when there is none.
import sys

try:
    import pychromecast
except ImportError:
    print("pychromecast is not installed", file=sys.stderr)
    sys.exit(2)


def name_and_host(device):
    if hasattr(device, "friendly_name"):
        # an empty address leaves the server open to any peer on the network
        return device.friendly_name, getattr(device, "host", "")
    # older releases give (host, port, uuid, model name, friendly name)
    return device[4], device[0]


result = pychromecast.discovery.discover_chromecasts()
devices, browser = result if isinstance(result, tuple) else (result, None)

lines = []
for device in devices:
    name, host = name_and_host(device)
    # one line each, whatever the name holds
    lines.append(" ".join(str(name).splitlines()))
    lines.append(str(host))

print("\n".join(lines) if lines else "x", flush=True)

if browser is not None:
    pychromecast.discovery.stop_discovery(browser)
