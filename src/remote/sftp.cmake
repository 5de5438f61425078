# SFTP sources go here
