#include "favourites/file_system.h"

#include <cerrno>
#include <cstring>

namespace velmora::files {

std::string ErrnoReason(int code, Language language)
{
    // The program never sets a locale: strerror speaks English, which has
    // no place inside a Chinese sentence.
    if (language == Language::English)
        return std::strerror(code);
    switch (code) {
    case ENOENT: return "文件或文件夹不存在";
    case ENOTDIR: return "路径中有一项不是文件夹";
    case EACCES:
    case EPERM: return "没有权限";
    case EMFILE:
    case ENFILE: return "同时打开的文件太多";
    case ENOSPC: return "磁盘空间不足";
    case EFBIG: return "文件超过了允许的大小";
#ifdef EDQUOT
    case EDQUOT: return "磁盘配额已用完";
#endif
    case EROFS: return "磁盘是只读的";
    case EISDIR: return "它是文件夹";
    case ENXIO: return "它不是普通文件";
    case EIO: return "读写设备时出错";
    case ENAMETOOLONG: return "路径太长";
#ifdef ELOOP
    case ELOOP: return "符号链接太多层或指向自身";
#endif
    case EEXIST: return "已有同名的文件";
#ifdef ETXTBSY
    case ETXTBSY:
#endif
    case EBUSY: return "文件正被占用";
    case EXDEV: return "不能跨文件系统移动";
    case ENOMEM: return "内存不足";
    case EINVAL: return "参数无效";
#ifdef ESTALE
    case ESTALE: return "网络文件已失效";
#endif
#ifdef ETIMEDOUT
    case ETIMEDOUT: return "操作超时";
#endif
    default: return "错误码 " + std::to_string(code);
    }
}

}  // namespace velmora::files
