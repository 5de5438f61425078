/*
 * Chooses the client for a protocol, and supplies the default SettleLeftCopy, which throws for
 * clients that do not override it.
 */
#include "remote/clients.h"

namespace stampwright::remote {

void Client::SettleLeftCopy(const Address& address, bool, Work&) {
    throw RemoteError(RemoteError::Kind::Failed,
                      "The copy beside " + address.FileName() + " cannot be settled over this protocol.");
}

std::unique_ptr<Client> MakeClient(Protocol protocol) {
    return protocol == Protocol::Sftp ? MakeSftpClient() : MakeFtpClient(protocol);
}

}  // namespace stampwright::remote
