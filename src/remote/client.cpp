#include "remote/clients.h"

namespace stampwright::remote {

std::unique_ptr<Client> MakeClient(Protocol protocol) {
    return protocol == Protocol::Sftp ? MakeSftpClient() : MakeFtpClient(protocol);
}

}  // namespace stampwright::remote
