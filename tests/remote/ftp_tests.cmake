# FTP tests go here
