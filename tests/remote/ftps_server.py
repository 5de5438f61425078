#!/usr/bin/python3
"""An FTP or FTPS server on 127.0.0.1 for the tests, serving one folder to one user.

Makes its own self-signed certificate for 127.0.0.1 when asked to, prints
"PORT <n>" and, with TLS, "FINGERPRINT <AB:CD:...>" once it listens, then
serves until killed.
"""
import argparse
import datetime
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


def make_certificate(cert_path, key_path):
    import ipaddress
    from cryptography import x509
    from cryptography.hazmat.primitives import hashes, serialization
    from cryptography.hazmat.primitives.asymmetric import ec
    from cryptography.x509.oid import NameOID

    key = ec.generate_private_key(ec.SECP256R1())
    name = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, "127.0.0.1")])
    now = datetime.datetime.now(datetime.timezone.utc)
    cert = (x509.CertificateBuilder()
            .subject_name(name).issuer_name(name)
            .public_key(key.public_key())
            .serial_number(x509.random_serial_number())
            .not_valid_before(now - datetime.timedelta(days=1))
            .not_valid_after(now + datetime.timedelta(days=2))
            .add_extension(x509.BasicConstraints(ca=True, path_length=None), critical=True)
            .add_extension(x509.SubjectAlternativeName([x509.IPAddress(ipaddress.ip_address("127.0.0.1"))]),
                           critical=False)
            .sign(key, hashes.SHA256()))
    with open(cert_path, "wb") as f:
        f.write(cert.public_bytes(serialization.Encoding.PEM))
    with open(key_path, "wb") as f:
        f.write(key.private_bytes(serialization.Encoding.PEM, serialization.PrivateFormat.PKCS8,
                                  serialization.NoEncryption()))
    return ":".join("%02X" % b for b in cert.fingerprint(hashes.SHA256()))


class EarlyTlsDTPHandler(TLS_DTPHandler):
    """Lets a client start TLS on the data connection before it sends the
    transfer's command, as curl does: pyftpdlib would take the ClientHello
    for a hang-up and close the connection."""

    def readable(self):
        if self._ssl_accepting and not self._initialized:
            return True
        return super().readable()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--second-cert", help="made as --cert is: the certificate of every connection after the first")
    parser.add_argument("--second-key")
    parser.add_argument("--plain", action="store_true", help="no TLS at all")
    parser.add_argument("--no-mlst", action="store_true", help="act like a server without MLST")
    parser.add_argument("--no-stat", action="store_true", help="act like a server without STAT of a path")
    parser.add_argument("--no-replace", action="store_true",
                        help="act like a server that will not rename onto an existing file")
    parser.add_argument("--fault", action="append", default=[],
                        help="CMD[=NAME]:ACTION, taken in turn, each by the first command that matches: NAME is "
                             "the last part of the command's path, a trailing * a prefix; ACTION one of pass, "
                             "refuse, drop (hang up without doing it), done-drop (do it, hang up without a reply), "
                             "die, done-die (the same, ending the server), understate (SIZE: half the size), "
                             "hold (keep it back until CONTROL/release exists; not done if the client hung up)")
    parser.add_argument("--control",
                        help="a folder through which a test steers the server while it runs: each command's verb, "
                             "and for a path its last part, is added to CONTROL/commands; a file CONTROL/faults, "
                             "one fault a line, replaces the faults at the next command; a fault reached is told "
                             "in CONTROL/at, a held command whose client hung up in CONTROL/gone")
    args = parser.parse_args()

    def parse(texts):
        parsed = []
        for text in texts:
            what, action = text.rsplit(":", 1)
            cmd, _, name = what.partition("=")
            parsed.append((cmd.upper(), name, action))
        return parsed
    faults = parse(args.fault)

    def control(name):
        return os.path.join(args.control, name)

    def tell(name, text=""):
        if args.control:
            with open(control(name), "w") as f:
                f.write(text)

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")

    fingerprint = None
    if args.plain:
        class Handler(FTPHandler):
            pass
    else:
        class Handler(TLS_FTPHandler):
            pass
        fingerprint = make_certificate(args.cert, args.key)
        Handler.dtp_handler = EarlyTlsDTPHandler
        Handler.certfile = args.cert
        Handler.keyfile = args.key
        Handler.tls_control_required = True
        Handler.tls_data_required = True
        if args.second_cert:
            make_certificate(args.second_cert, args.second_key)
            from OpenSSL import SSL
            second = SSL.Context(Handler.ssl_protocol)
            second.use_certificate_chain_file(args.second_cert)
            second.use_privatekey_file(args.second_key)
            if Handler.ssl_options:
                second.set_options(Handler.ssl_options)
            connections = [0]

            def __init__(self, conn, server, ioloop=None, base=Handler.__init__):
                base(self, conn, server, ioloop)
                connections[0] += 1
                if connections[0] > 1:
                    self.ssl_context = second
            Handler.__init__ = __init__
    Handler.authorizer = authorizer
    Handler.use_gmt_times = True
    Handler.auth_failed_timeout = 0.05
    Handler.permit_foreign_addresses = False
    Handler.banner = "stampwright test server"
    if args.no_mlst:
        Handler.proto_cmds = {k: v for k, v in Handler.proto_cmds.items() if k not in ("MLST", "MLSD")}

    if args.no_stat:
        def ftp_STAT(self, path, base=Handler.ftp_STAT):
            return self.respond("502 STAT of a path is not implemented.") if path else base(self, path)
        Handler.ftp_STAT = ftp_STAT

    if args.no_replace:
        def ftp_RNTO(self, path, base=Handler.ftp_RNTO):
            if self._rnfr and os.path.lexists(path):
                self._rnfr = None
                return self.respond("553 Cannot rename: the target exists.")
            return base(self, path)
        Handler.ftp_RNTO = ftp_RNTO

    def matches(fault, cmd, cmd_args):
        if fault[0] != cmd:
            return False
        if not fault[1]:
            return True
        last = os.path.basename(cmd_args[0]) if cmd_args and isinstance(cmd_args[0], str) else ""
        return last.startswith(fault[1][:-1]) if fault[1].endswith("*") else last == fault[1]

    def steer(cmd, cmd_args):
        if os.path.exists(control("faults")):
            with open(control("faults")) as f:
                faults[:] = parse(line for line in f.read().splitlines() if line)
            os.remove(control("faults"))
        # Never a password: only a path's last part goes in.
        path = Handler.proto_cmds.get(cmd, {}).get("perm") is not None and cmd_args and cmd_args[0]
        with open(control("commands"), "a") as f:
            f.write(cmd + (" " + os.path.basename(cmd_args[0].rstrip("/")) if path else "") + "\n")

    def hold(self, run):
        def look():
            if self._closed or getattr(self, "_ssl_closing", False):
                tell("gone")
                return
            if os.path.exists(control("release")):
                os.remove(control("release"))
                return run()
            self.ioloop.call_later(0.005, look)
        look()

    def process_command(self, cmd, *cmd_args, base=Handler.process_command, **kwargs):
        if args.control:
            steer(cmd, cmd_args)
        if not faults or not matches(faults[0], cmd, cmd_args):
            return base(self, cmd, *cmd_args, **kwargs)
        action = faults.pop(0)[2]
        if action == "pass":
            return base(self, cmd, *cmd_args, **kwargs)
        tell("at", cmd)
        if action == "hold":
            return hold(self, lambda: base(self, cmd, *cmd_args, **kwargs))
        if action == "refuse":
            return self.respond("550 Refused for the test.")
        if action == "understate":
            return self.respond("213 %d" % (os.path.getsize(cmd_args[0]) // 2))
        if action.startswith("done-"):
            self.respond = lambda *a, **k: None
            base(self, cmd, *cmd_args, **kwargs)
        if action.endswith("die"):
            os._exit(0)
        self.close()
    Handler.process_command = process_command

    server = FTPServer(("127.0.0.1", 0), Handler)
    print("PORT %d" % server.address[1])
    if fingerprint:
        print("FINGERPRINT " + fingerprint)
    print("READY", flush=True)
    sys.stdout.flush()
    server.serve_forever(handle_exit=False)


if __name__ == "__main__":
    main()
