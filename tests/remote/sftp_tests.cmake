# SFTP tests go here
