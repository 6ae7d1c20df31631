# SPDX-License-Identifier: GPL-3.0-or-later
# Warning flags for our own targets only; third-party headers come in as system includes.
function(quorla_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(QUORLA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
