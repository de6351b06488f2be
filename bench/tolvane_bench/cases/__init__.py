"""Every case by the name it is run by, in the order the cases run and their lines print.

The two cases that make thousands of small files come first, before any case has removed what
it made: on a journal-less ext4 every inode freed in the last minute or so makes each new one
in its group cost more in the kernel, and the case before them would set their figures."""
from . import (boundary_search, camera_roll, concurrent, connections, downloads, folder,
               free_names, gzip, share_list, small_files, uploads, window)

CASES = {
    "free_names": free_names.run,
    "small_files": small_files.run,
    "upload": uploads.run,
    "download": downloads.download,
    "download_all": downloads.download_all,
    "same_name": concurrent.same_name,
    "fifty_addresses": concurrent.fifty_addresses,
    "gzip": gzip.run,
    "boundary_search": boundary_search.run,
    "trickle": connections.trickle,
    "idle": connections.idle,
    "held": connections.held,
    "queue": window.queue,
    "thumbnails": window.thumbnails,
    "folder": folder.run,
    "camera_roll": camera_roll.run,
    "list": share_list.run,
}

# The verdicts print in the order above, but for these, which come first.
VERDICTS_FIRST = ("idle", "trickle")
